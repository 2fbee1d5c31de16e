"""Pipe bodies, rims (the water channel left see-through), bonus pieces and the
2x2 special pipes.

Every plain pipe cell is drawn from the same layered widths around its water
channel, so cells join seamlessly: a channel 24 px wide centred in the 50 px
cell (the water pictures fill exactly that), copper walls around it and a
coupling collar where the pipe leaves the cell.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "pipetable"))

import pipetable  # noqa: E402
from svg import P, svg, rect, circle, path, group, fmt, radial

UP, RIGHT, DOWN, LEFT = 0, 1, 2, 3

# Open sides at angle 0, from the game's table: part 0 and, for two-cell pipes,
# part 1 (right of 0), each a list of sides.
OPEN_SIDES = {
    t: [[s for s in range(4) if part[s]] for part in parts[:2 if t >= 6 else 1]]
    for t, parts in pipetable.open_sides().items()
}

# Widths of the layers, outermost first. The water channel is 24 px.
TUBE, EDGE, WALL, LIP, CHANNEL, FLOOR = 36, 36, 33, 29, 24, 21

COPPER = {
    "outline": P["outline"], "dark": P["copper_dark"], "base": P["copper"],
    "lip": P["copper_light"], "inner": P["copper_inner"],
    "collar": P["copper_dark"], "collar_light": P["copper_lip"],
}
GOLD = {
    "outline": P["gold_outline"], "dark": P["gold_dark"], "base": P["gold"],
    "lip": P["gold_light"], "inner": "#a86e00",
    "collar": P["gold_dark"], "collar_light": "#fff6c8",
}

CORNERS = {  # the cell corner a bend turns about
    frozenset([UP, LEFT]): (0, 0), frozenset([UP, RIGHT]): (50, 0),
    frozenset([RIGHT, DOWN]): (50, 50), frozenset([DOWN, LEFT]): (0, 50),
}


def _arm(side, w):
    c, h = 25 - w / 2.0, 25 + w / 2.0
    return {
        UP: (c, 0, w, h), DOWN: (c, c, w, h),
        LEFT: (0, c, h, w), RIGHT: (c, c, h, w),
    }[side]


def _ring(cx, cy, w):
    r0, r1 = 25 - w / 2.0, 25 + w / 2.0
    d = ("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z " %
         (fmt(cx - r1), fmt(cy), fmt(r1), fmt(r1), fmt(2 * r1), fmt(r1),
          fmt(r1), fmt(-2 * r1)))
    d += ("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" %
          (fmt(cx - r0), fmt(cy), fmt(r0), fmt(r0), fmt(2 * r0), fmt(r0),
           fmt(r0), fmt(-2 * r0)))
    return d


def cell_shape(ox, oy, sides, w, clip_id):
    """The region of width w around the channel of one cell, as SVG elements."""
    sides = sorted(sides)
    if len(sides) == 2 and (sides[1] - sides[0]) % 2 == 1:
        cx, cy = CORNERS[frozenset(sides)]
        return path(_ring(ox + cx, oy + cy, w), fill_rule="evenodd",
                    clip_path="url(#%s)" % clip_id)
    if len(sides) == 1:
        # The end piece: a capped stub from the open side towards the centre.
        rot = ((sides[0] - LEFT) * 90) % 360
        body = rect(0, 25 - w / 2.0, 9, w) + circle(9, 25, w / 2.0)
        return group(body, transform="translate(%s %s) rotate(%d 25 25)" %
                     (fmt(ox), fmt(oy), rot))
    out = ""
    for s in sides:
        x, y, ww, hh = _arm(s, w)
        out += rect(ox + x, oy + y, ww, hh)
    return out


def _collar(ox, oy, side, pal):
    """The coupling ring where a pipe leaves its cell; two cells' rings meet."""
    g = (rect(4, -1, 42, 6.5, rx=1.5, fill=pal["collar"],
              stroke=pal["outline"], stroke_width=1.5) +
         rect(5.5, 1, 39, 1.6, fill=pal["collar_light"], opacity=0.8) +
         circle(8.5, 3, 1.5, fill=pal["collar_light"]) +
         circle(41.5, 3, 1.5, fill=pal["collar_light"]))
    rot = {UP: 0, RIGHT: 90, DOWN: 180, LEFT: 270}[side]
    return group(g, transform="translate(%s %s) rotate(%d 25 25)" %
                 (fmt(ox), fmt(oy), rot))


def _cells(t):
    parts = OPEN_SIDES[t]
    cells = []
    for i, sides in enumerate(parts):
        inner = []
        if len(parts) == 2:
            inner = [RIGHT] if i == 0 else [LEFT]
        cells.append((50 * i, 0, sides, inner))
    return cells


def pipe_svg(t, rim=False, pal=COPPER, sparkle=False):
    cells = _cells(t)
    w, h = 50 * len(cells), 50
    defs = ""
    for ox, oy, _, _ in cells:
        defs += '<clipPath id="c%d"><rect x="%d" y="%d" width="50" ' \
                'height="50"/></clipPath>' % (ox, ox, oy)

    def layer(width, **kw):
        return group("".join(cell_shape(ox, oy, s, width, "c%d" % ox)
                             for ox, oy, s, _ in cells), **kw)

    walls = (layer(TUBE, fill=pal["outline"], stroke=pal["outline"],
                   stroke_width=3) +
             layer(EDGE, fill=pal["dark"]) +
             layer(WALL, fill=pal["base"]) +
             layer(LIP, fill=pal["lip"]) +
             layer(CHANNEL, fill=pal["inner"]))
    if rim:
        defs += ('<mask id="m" maskUnits="userSpaceOnUse" x="0" y="0" '
                 'width="%d" height="%d">%s%s</mask>' %
                 (w, h, rect(0, 0, w, h, fill="#fff"),
                  layer(FLOOR, fill="#000")))
        body = group(walls, mask="url(#m)")
    else:
        body = walls + layer(FLOOR, fill=P["floor"])
    for ox, oy, sides, inner in cells:
        for s in sides:
            if s not in inner:
                body += _collar(ox, oy, s, pal)
    if t == 1:
        body += _valve(30, 25)
    if sparkle:
        body += _sparkle(w - 9, 9)
    return svg(w, h, body, defs)


def _valve(x, y):
    """The hand wheel that closes the end piece."""
    g = rect(x - 4, y - 2.5, 8, 5, fill=P["steel_dark"], stroke=P["outline"],
             stroke_width=1)
    g += circle(x + 6, y, 7, fill="none", stroke=P["outline"], stroke_width=4)
    g += circle(x + 6, y, 7, fill="none", stroke=P["red"], stroke_width=2.4)
    g += path("M%s %s H%s M%s %s V%s" % (x - 1, y, x + 13, x + 6, y - 7,
                                         y + 7), stroke=P["red_dark"],
              stroke_width=1.6)
    g += circle(x + 6, y, 2.2, fill=P["red_dark"])
    g += path("M%s %s a6 6 0 0 1 5 -3" % (x + 1.5, y - 3), fill="none",
              stroke="#ffb0a8", stroke_width=1)
    return g


def _sparkle(x, y):
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" %
         (x, y - 8, x, y, x + 8, y, x, y, x, y + 8, x, y, x - 8, y, x, y, x,
          y - 8))
    return (path(d, fill="#fffbe0", stroke=P["gold_outline"],
                 stroke_width=0.8) + circle(x, y, 1.6, fill="#ffffff"))


# ---------------------------------------------------------------- special pipes

def _plate(fill, dark, light):
    """The riveted base plate of a 2x2 machine."""
    b = rect(9, 9, 82, 82, rx=12, fill=P["outline"])
    b += rect(10.5, 10.5, 79, 79, rx=11, fill=dark)
    b += rect(10.5, 10.5, 77, 77, rx=10.5, fill=fill)
    b += path("M22 12 H78", stroke=light, stroke_width=2, opacity=0.8)
    b += path("M12 22 V78", stroke=light, stroke_width=2, opacity=0.8)
    for x, y in ((18, 18), (82, 18), (18, 82), (82, 82)):
        b += circle(x, y, 2.6, fill=dark) + circle(x - 0.6, y - 0.6, 1.6,
                                                 fill=light)
    return b


def _ports():
    """Stubs on every outer cell side: equipment joins a neighbour there."""
    out = ""
    for cx in (0, 50):
        for side in (UP, DOWN):
            out += _stub(cx, 0 if side == UP else 50, side)
    for cy in (0, 50):
        for side in (LEFT, RIGHT):
            out += _stub(0 if side == LEFT else 50, cy, side)
    return out


def _stub(ox, oy, side):
    pal = COPPER
    rot = {UP: 0, RIGHT: 90, DOWN: 180, LEFT: 270}[side]
    g = (rect(7, -2, 36, 16, fill=pal["outline"], stroke=pal["outline"],
              stroke_width=3) +
         rect(8.5, -2, 33, 16, fill=pal["base"]) +
         rect(10.5, -2, 29, 14, fill=pal["lip"]) +
         rect(13, -2, 24, 12, fill=pal["inner"]) +
         rect(14.5, -2, 21, 10.5, fill=P["floor"]))
    g = group(g, transform="rotate(%d 25 25)" % rot)
    g += _collar(0, 0, side, pal)
    return group(g, transform="translate(%s %s)" % (fmt(ox), fmt(oy)))


def _rotor(n, angle, r, fill, dark, light):
    out = ""
    for i in range(n):
        a = angle + i * 360.0 / n
        blade = ("M0 -4 C%s -6 %s -5 %s 0 C%s 5 %s 6 0 4 Z" %
                 (fmt(r * 0.35), fmt(r * 0.8), fmt(r), fmt(r * 0.8),
                  fmt(r * 0.35)))
        out += path(blade, fill=fill, stroke=dark, stroke_width=1.5,
                    transform="translate(50 50) rotate(%s)" % fmt(a))
    out += circle(50, 50, 8, fill=dark) + circle(50, 50, 6, fill=light)
    out += circle(48, 48, 2, fill="#ffffff", opacity=0.8)
    return out


def _gear(angle, teeth=8):
    out = ""
    for i in range(teeth):
        a = angle + i * 360.0 / teeth
        out += rect(-5, -34, 10, 10, rx=2, fill=P["steel_dark"],
                    transform="translate(50 50) rotate(%s)" % fmt(a))
    out += circle(50, 50, 27, fill=P["steel_dark"])
    out += circle(50, 50, 25, fill=P["steel"])
    out += circle(50, 50, 17, fill=P["steel_dark"])
    for i in range(4):
        a = math.radians(angle + 45 + i * 90)
        out += circle(50 + 11 * math.cos(a), 50 + 11 * math.sin(a), 3.5,
                      fill=P["steel_light"])
    out += circle(50, 50, 6, fill=P["copper"]) + circle(48.5, 48.5, 2.2,
                                                       fill=P["copper_lip"])
    return out


def _water_disc(cx, cy, r, phase):
    g = circle(cx, cy, r, fill="url(#wd)")
    for k in range(3):
        rr = r * (0.35 + 0.22 * k + 0.07 * math.sin(phase + k))
        g += circle(cx, cy, rr, fill="none", stroke=P["foam"],
                    stroke_width=1.2, opacity=0.35 + 0.15 * k)
    g += path("M%s %s a%s %s 0 0 1 %s %s" %
              (fmt(cx - r * 0.6), fmt(cy - r * 0.2), fmt(r * 0.6),
               fmt(r * 0.6), fmt(r * 0.45), fmt(-r * 0.42)),
              fill="none", stroke="#ffffff", stroke_width=2, opacity=0.6,
              stroke_linecap="round")
    return g


def special_svg(t, frame):
    """Types 13..17 at animation frame 0 (the body) or 1..3 (active frames)."""
    defs = radial("wd", [(0, P["water_light"]), (0.7, P["water"]),
                         (1, P["water_deep"])], fx=0.4, fy=0.35)
    defs += radial("st", [(0, P["stone_light"]), (1, P["stone_shade"])],
                   fx=0.35, fy=0.3)
    b = ""
    if t == 13:
        # The reservoir: a stone cistern brim-full of water.
        b += circle(52, 53, 46, fill=P["shadow"], opacity=0.25)
        b += circle(50, 50, 46, fill=P["outline"])
        b += circle(50, 50, 44.5, fill="url(#st)")
        for i in range(12):
            a = i * 30 + 15
            b += path("M50 6 V16", stroke=P["stone_shade"], stroke_width=1.5,
                      transform="rotate(%d 50 50)" % a)
        b += circle(50, 50, 34, fill=P["outline"])
        b += _water_disc(50, 50, 32.5, 0.0)
    elif t == 14:
        # The pump well: a stone ring, water and a turning crank.
        b += circle(52, 53, 44, fill=P["shadow"], opacity=0.25)
        b += circle(50, 50, 44, fill=P["outline"])
        b += circle(50, 50, 42.5, fill="url(#st)")
        b += circle(50, 50, 30, fill=P["outline"])
        b += _water_disc(50, 50, 28.5, frame * 1.3)
        b += rect(4, 45, 92, 10, rx=3, fill=P["wood_dark"], stroke=P["outline"],
                  stroke_width=1.5)
        b += rect(5, 46.5, 90, 3, fill=P["wood_light"], opacity=0.7)
        ang = 0 if frame == 0 else 180
        crank = (rect(86, 40, 6, 20, rx=2, fill=P["steel_dark"]) +
                 circle(89, 60, 4, fill=P["red"], stroke=P["outline"],
                        stroke_width=1.2))
        b += group(crank, transform="rotate(%d 89 50)" % ang)
        by = 50 + (0 if frame == 0 else -8)
        b += rect(42, by - 7, 16, 14, rx=3, fill=P["wood"],
                  stroke=P["outline"], stroke_width=1.5)
        b += rect(44, by - 5, 12, 3, fill=P["water_light"])
    else:
        b += _ports()
        if t == 15:
            # Sprinkler: a copper rotor spinning over the plate.
            b += _plate(P["steel"], P["steel_dark"], P["steel_light"])
            b += circle(50, 50, 30, fill=P["steel_dark"])
            b += _water_disc(50, 50, 28, frame * 1.5)
            b += _rotor(2, 45 * frame, 26, P["copper"], P["outline"],
                        P["copper_lip"])
        elif t == 16:
            # Turbine: three blades, a third of a turn per cycle.
            b += _plate("#8fa06f", "#5f6e45", "#c0cf98")
            b += circle(50, 50, 31, fill=P["outline"])
            b += circle(50, 50, 29.5, fill="url(#wd)")
            b += _rotor(3, 40 * frame, 27, P["gold"], P["gold_outline"],
                        P["gold_light"])
        else:
            # The gearworks: an eight-tooth wheel, a quarter tooth per frame.
            b += _plate("#a58c6d", "#6f5a40", "#d8c4a6")
            b += _gear(11.25 * frame)
    return svg(100, 100, b, defs)
