"""Water inside the pipes (kinds 1..7, 16 frames) and the water band below the
field (15 frames).

The pictures match the channel of the pipes: straight runs 24 px across,
the end piece 21 px long with a round end, bends as quarter rings about the
cell corner (radii 13..37) in 36 x 36 pictures. The shading across the
channel is the same in every kind, so pieces meet without a seam; the
sparkles only twinkle in place, because the same picture serves water
flowing either way.
"""

import math

from svg import P, svg, rect, ellipse, path, group, fmt, linear, radial_abs

FRAMES = 16
ACROSS = [(0, P["water_deep"]), (0.22, P["water"]), (0.5, P["water_light"]),
          (0.78, P["water"]), (1, P["water_deep"])]


def _twinkle(frame, phase):
    v = math.sin(2 * math.pi * (frame / float(FRAMES) + phase))
    return max(0.0, v)


def _glint(x, y, angle, frame, phase, size=1.0):
    a = _twinkle(frame, phase)
    if a < 0.02:
        return ""
    return ellipse(x, y, 1.4 * size, 4.2 * size, fill=P["foam"],
                   opacity=round(0.25 + 0.65 * a, 3),
                   transform="rotate(%s %s %s)" % (fmt(angle), fmt(x), fmt(y)))


# Sparkles of a straight run, repeating every 25 px along it.
RUN_GLINTS = [(7.5, 4, 0.0), (16.5, 11, 0.37), (9, 18.5, 0.71),
              (15, 23.5, 0.18)]


def _run_body(frame):
    """Kind 1 content (24 wide, 50 long, running down)."""
    b = rect(0, 0, 24, 50, fill="url(#a)")
    b += rect(10.5, 0, 3, 50, fill="#ffffff",
              opacity=round(0.12 + 0.08 * math.sin(2 * math.pi * frame /
                                                   FRAMES), 3))
    for k in (0, 25):
        for x, y, ph in RUN_GLINTS:
            b += _glint(x, y + k, 0, frame, ph)
    return b


def straight_svg(kind, frame):
    defs = linear("a", ACROSS, 0, 0, 1, 0)
    if kind == 1:
        return svg(24, 50, _run_body(frame), defs)
    # Kind 2 is kind 1 mirrored over the diagonal.
    return svg(50, 24, group(_run_body(frame), transform="matrix(0 1 1 0 0 0)"),
               defs)


def end_svg(frame):
    """Kind 3: the end piece, entering at the bottom, round at the top."""
    defs = linear("a", ACROSS, 0, 0, 1, 0)
    b = path("M0 21 V12 A12 12 0 0 1 24 12 V21 Z", fill="url(#a)")
    b += _glint(8, 10, 0, frame, 0.2)
    b += _glint(15.5, 16, 0, frame, 0.63)
    b += path("M6 9 A7 7 0 0 1 11 5", fill="none", stroke="#ffffff",
              stroke_width=1.3, opacity=0.5, stroke_linecap="round")
    return svg(24, 21, b, defs)


BEND_CENTRES = {4: (0, 0), 5: (36, 0), 6: (36, 36), 7: (0, 36)}


def bend_svg(kind, frame):
    cx, cy = BEND_CENTRES[kind]
    r0, r1 = 13.0, 37.0
    stops = [(r0 / r1, P["water_deep"]), ((r0 + 6) / r1, P["water"]),
             (25 / r1, P["water_light"]), (31 / r1, P["water"]),
             (1, P["water_deep"])]
    defs = radial_abs("a", stops, cx, cy, r1)
    d = ("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z "
         "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" %
         (fmt(cx - r1), fmt(cy), fmt(r1), fmt(r1), fmt(2 * r1), fmt(r1),
          fmt(r1), fmt(-2 * r1), fmt(cx - r0), fmt(cy), fmt(r0), fmt(r0),
          fmt(2 * r0), fmt(r0), fmt(r0), fmt(-2 * r0)))
    b = path(d, fill="url(#a)", fill_rule="evenodd")
    # Angles inside the picture: which quarter of the ring it holds.
    start = {4: 0, 5: 90, 6: 180, 7: 270}[kind]
    for i, (r, t, ph) in enumerate([(19.5, 0.18, 0.0), (29, 0.33, 0.41),
                                    (22, 0.58, 0.77), (30, 0.82, 0.23)]):
        a = math.radians(start + 90 * t)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        b += _glint(x, y, math.degrees(a), frame, ph)
    return svg(36, 36, b, defs)


# ------------------------------------------------------------- the water band

BAND_W, BAND_H, BAND_FRAMES, WAVE = 176, 56, 15, 43.0  # 4 waves per 172 px


def band_svg(frame):
    shift = WAVE * (frame - 1) / BAND_FRAMES
    defs = linear("b", [(0, P["water_light"]), (0.35, P["water"]),
                        (1, P["water_deep"])], 0, 0, 0, 1)

    def surface(y0, amp, ph):
        pts = []
        x = -2.0
        while x <= BAND_W + 2:
            y = y0 + amp * math.sin(2 * math.pi * (x + shift) / WAVE + ph)
            pts.append("%s %s" % (fmt(x), fmt(y)))
            x += 2
        return pts

    top = surface(9, 3.2, 0)
    b = path("M" + " L".join(top) + " L%d %d L-2 %d Z" %
             (BAND_W + 2, BAND_H, BAND_H), fill="url(#b)")
    b += path("M" + " L".join(top), fill="none", stroke=P["foam"],
              stroke_width=3, stroke_linecap="round")
    b += path("M" + " L".join(surface(22, 2.2, 1.7)), fill="none",
              stroke="#ffffff", stroke_width=1.4, opacity=0.35)
    b += path("M" + " L".join(surface(36, 1.8, 3.1)), fill="none",
              stroke="#ffffff", stroke_width=1.1, opacity=0.2)
    for k in range(4):
        for gx, gy, ph in ((10, 17, 0.1), (27, 30, 0.5), (35, 45, 0.8)):
            x = (gx + k * WAVE - shift) % 172.0
            a = 0.5 + 0.5 * math.sin(2 * math.pi * ((frame - 1) /
                                                    float(BAND_FRAMES) + ph))
            for xx in (x - 172, x, x + 172):
                if -6 < xx < BAND_W + 6:
                    b += ellipse(xx, gy, 5, 1.3, fill="#ffffff",
                                 opacity=round(0.15 + 0.45 * a, 3))
    return svg(BAND_W, BAND_H, b, defs)
