"""Single pictures the field loads by name: the destruction mark, the white
pixel, the burst particles, the bonus icons, the pump gauge, the stripe and
the scenery the pack backgrounds are made of (the backgrounds themselves are
the story's, in story.py)."""

import math

from svg import (P, svg, rect, circle, path, fmt, poly, radial, linear,
                 star_points, Rng)
from items import coin_face, COIN_DEFS


def destruction_svg():
    """The aim over a piece chosen for destruction (drawn at 65 %)."""
    b = ""
    for col, w in ((P["outline"], 7), ("#ff4b3e", 4)):
        b += circle(40, 40, 24, fill="none", stroke=col, stroke_width=w)
        for rot in (0, 90, 180, 270):
            b += path("M6 20 V6 H20", fill="none", stroke=col,
                      stroke_width=w, stroke_linecap="round",
                      stroke_linejoin="round",
                      transform="rotate(%d 40 40)" % rot)
            b += path("M40 10 V22", stroke=col, stroke_width=w,
                      stroke_linecap="round",
                      transform="rotate(%d 40 40)" % rot)
    b += circle(40, 40, 24, fill="#ff4b3e", opacity=0.15)
    b += circle(40, 40, 3.5, fill="#ff4b3e", stroke=P["outline"],
                stroke_width=1.5)
    return svg(80, 80, b)


def white_pixel_svg():
    return svg(1, 1, rect(0, 0, 1, 1, fill="#ffffff"))


def coin_svg():
    return svg(28, 28, coin_face(13, 13, 11, 1.0), COIN_DEFS)


def star_svg():
    defs = radial("g", [(0, "#fffbd0"), (0.6, "#ffd93b"), (1, "#f0a000")],
                  fx=0.4, fy=0.35)
    pts = star_points(15, 16, 14, 6.2)
    b = path(poly(star_points(16.5, 17.5, 14, 6.2)), fill=P["shadow"],
             opacity=0.3)
    b += path(poly(pts), fill="url(#g)", stroke=P["gold_outline"],
              stroke_width=1.5, stroke_linejoin="round")
    b += path("M10 12 L15 6", stroke="#ffffff", stroke_width=1.6,
              stroke_linecap="round", opacity=0.8)
    return svg(32, 32, b, defs)


def _badge(inner, ring):
    defs = radial("bg", [(0, "#ffffff"), (1, ring)], fx=0.35, fy=0.3)
    b = circle(25, 26, 22, fill=P["shadow"], opacity=0.3)
    b += circle(24, 24, 22, fill=P["outline"])
    b += circle(24, 24, 20.5, fill="url(#bg)")
    b += inner
    b += path("M9 18 A16 16 0 0 1 20 8", fill="none", stroke="#ffffff",
              stroke_width=2.2, stroke_linecap="round", opacity=0.7)
    return b, defs


def destruction_icon_svg():
    """A bomb: the destruction bonus."""
    inner = circle(22, 27, 11, fill="#3b3f4a", stroke=P["outline"],
                   stroke_width=1.5)
    inner += circle(18.5, 23.5, 3, fill="#8d95a6")
    inner += rect(26, 12, 7, 6, rx=1.5, fill="#6b7280", stroke=P["outline"],
                  stroke_width=1.2, transform="rotate(40 29.5 15)")
    inner += path("M32 12 Q35 6 39 8", fill="none", stroke=P["wood_dark"],
                  stroke_width=1.8)
    inner += path(poly(star_points(39, 8, 5, 2, 6)), fill="#ffd24d",
                  stroke="#f07a00", stroke_width=0.8)
    b, defs = _badge(inner, "#ff8a7a")
    return svg(50, 50, b, defs)


def completion_icon_svg():
    """A pipe bend with a tick: the completion bonus."""
    inner = path("M12 40 V30 A14 14 0 0 1 26 16 H38", fill="none",
                 stroke=P["outline"], stroke_width=12)
    inner += path("M12 40 V30 A14 14 0 0 1 26 16 H38", fill="none",
                  stroke=P["copper"], stroke_width=9)
    inner += path("M12 40 V30 A14 14 0 0 1 26 16 H38", fill="none",
                  stroke=P["water"], stroke_width=4)
    inner += path("M24 30 L29 35 L38 25", fill="none", stroke=P["outline"],
                  stroke_width=6, stroke_linecap="round",
                  stroke_linejoin="round")
    inner += path("M24 30 L29 35 L38 25", fill="none", stroke="#5fd35f",
                  stroke_width=3.5, stroke_linecap="round",
                  stroke_linejoin="round")
    b, defs = _badge(inner, "#9fe08a")
    return svg(50, 50, b, defs)


def pump_gutter_svg():
    """The pump over the starting pipe: a copper housing with a glass."""
    defs = linear("gl", [(0, "#23384a"), (1, "#16222e")], 0, 0, 1, 1)
    b = rect(2, 2, 46, 46, rx=9, fill=P["outline"])
    b += rect(3.5, 3.5, 43, 43, rx=8, fill=P["copper_dark"])
    b += rect(3.5, 3.5, 41.5, 41.5, rx=7.5, fill=P["copper"])
    b += path("M8 5 H40", stroke=P["copper_lip"], stroke_width=1.5,
              opacity=0.8)
    b += rect(9, 7, 32, 37, rx=4, fill=P["outline"])
    b += rect(10, 8, 30, 35, rx=3.5, fill="url(#gl)")
    for i in range(1, 4):
        y = 8 + 35 * i / 4.0
        b += path("M10 %s h5 M35 %s h5" % (fmt(y), fmt(y)),
                  stroke=P["copper_lip"], stroke_width=1, opacity=0.7)
    for x, y in ((6.5, 6.5), (43.5, 6.5), (6.5, 43.5), (43.5, 43.5)):
        b += circle(x, y, 1.4, fill=P["copper_lip"])
    return svg(50, 50, b, defs)


def pump_water_svg():
    """The water in the pump's glass; the field shows its lower part."""
    defs = linear("w", [(0, P["water_light"]), (0.25, P["water"]),
                        (1, P["water_deep"])], 0, 0, 0, 1)
    b = rect(10, 8, 30, 35, rx=3.5, fill="url(#w)")
    b += rect(10, 8, 30, 3, fill=P["foam"], opacity=0.8)
    b += rect(14, 14, 3, 25, rx=1.5, fill="#ffffff", opacity=0.35)
    for x, y, r in ((30, 34, 1.8), (26, 26, 1.2), (33, 20, 1.4)):
        b += circle(x, y, r, fill="none", stroke="#ffffff", stroke_width=0.9,
                    opacity=0.7)
    return svg(50, 50, b, defs)


def stripe_svg():
    """The kerb between the field and a pack's close-up scene."""
    w, h = 1366, 80
    defs = linear("k", [(0, P["stone_light"]), (0.5, P["stone_top"]),
                        (1, P["stone_shade"])], 0, 0, 0, 1)
    b = rect(0, 8, w, 64, fill="url(#k)")
    b += rect(0, 6, w, 4, fill=P["outline"], opacity=0.6)
    b += rect(0, 70, w, 4, fill=P["outline"], opacity=0.6)
    x = 0
    rng = Rng(42)
    while x < w:
        bw = rng.uniform(60, 110)
        b += path("M%s 10 V70" % fmt(x), stroke=P["stone_shade"],
                  stroke_width=2, opacity=0.7)
        b += path("M%s 12 H%s" % (fmt(x + 4), fmt(x + bw - 4)),
                  stroke="#ffffff", stroke_width=2, opacity=0.35)
        x += bw
    # No grass along it: the kerb stands in every world's close-up.
    return svg(w, h, b, defs)


# ------------------------------------------------------ pack backgrounds

WORLDS = [
    # sky top, sky bottom, far hills, near hills, ground
    ("#7ec8f2", "#d8f1ff", "#9fcf7a", "#7bb54e", "#6a9f3f"),
    ("#f2a766", "#ffe3b8", "#d7a86e", "#c08a4f", "#a8743d"),
    ("#6a7fc9", "#cfd8f5", "#b9c7e6", "#8ea3cf", "#e8eef8"),
]


def _hill(y0, amp, waves, phase, color, w=1366, h=768):
    pts = ["M0 %d" % h]
    for i in list(range(0, w, 17)) + [w]:
        y = y0 + amp * math.sin(2 * math.pi * waves * i / w + phase)
        pts.append("L%d %s" % (i, fmt(y)))
    pts.append("L%d %d Z" % (w, h))
    return path(" ".join(pts), fill=color)


def _cloud(x, y, s):
    b = ""
    for dx, dy, r in ((0, 0, 22), (24, -10, 28), (52, 0, 22), (26, 8, 20)):
        b += circle(x + dx * s, y + dy * s, r * s, fill="#ffffff",
                    opacity=0.9)
    return b


def _tower(cx, base, scale, world):
    """The landmark the pack's pipes fed: a water tower brimming over."""
    s = scale
    b = ""
    leg = P["wood_dark"] if world != 2 else P["steel_dark"]
    for dx in (-50, -18, 18, 50):
        b += rect(cx + dx * s - 5 * s, base - 190 * s, 10 * s, 190 * s,
                  fill=leg, stroke=P["outline"], stroke_width=2)
    b += path("M%s %s L%s %s M%s %s L%s %s" %
              (fmt(cx - 50 * s), fmt(base - 40 * s), fmt(cx + 50 * s),
               fmt(base - 120 * s), fmt(cx + 50 * s), fmt(base - 40 * s),
               fmt(cx - 50 * s), fmt(base - 120 * s)),
              stroke=leg, stroke_width=6 * s)
    b += rect(cx - 80 * s, base - 330 * s, 160 * s, 145 * s, rx=18 * s,
              fill=P["copper"], stroke=P["outline"], stroke_width=3)
    b += rect(cx - 80 * s, base - 310 * s, 160 * s, 12 * s,
              fill=P["copper_dark"])
    b += rect(cx - 80 * s, base - 230 * s, 160 * s, 12 * s,
              fill=P["copper_dark"])
    b += rect(cx - 66 * s, base - 322 * s, 14 * s, 128 * s, rx=6 * s,
              fill=P["copper_lip"], opacity=0.7)
    b += path("M%s %s Q%s %s %s %s Z" %
              (fmt(cx - 95 * s), fmt(base - 330 * s), fmt(cx), fmt(base - 420 * s),
               fmt(cx + 95 * s), fmt(base - 330 * s)),
              fill=P["red"], stroke=P["outline"], stroke_width=3)
    # Water spilling from the brim in a happy fountain.
    for dx, h in ((-60, 70), (60, 70), (-25, 95), (25, 95)):
        b += path("M%s %s q%s %s %s %s" %
                  (fmt(cx + dx * s), fmt(base - 330 * s), fmt(dx * 0.6 * s),
                   fmt(-h * s), fmt(dx * 1.3 * s), fmt(10 * s)),
                  fill="none", stroke=P["water"], stroke_width=9 * s,
                  stroke_linecap="round")
        b += path("M%s %s q%s %s %s %s" %
                  (fmt(cx + dx * s), fmt(base - 330 * s), fmt(dx * 0.6 * s),
                   fmt(-h * s), fmt(dx * 1.3 * s), fmt(10 * s)),
                  fill="none", stroke=P["water_light"], stroke_width=3 * s,
                  stroke_linecap="round")
    return b
