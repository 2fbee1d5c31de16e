"""The wall pieces (obstacle type 3, variants 1..23) and the wall offsets.

A wall is a raised stone wall with a flat top of dressed stones: the body of
each cell is a rounded square that fills the cell, laid with two courses of
stones; the joint pieces square off the rounded corners where a neighbour
joins, so neighbouring cells merge into one wall; grass tufts dress the joints; inner corners get a soft crease.
The shadow pieces are parts of one drop shadow per cell (the cell square
moved 8 px down and 8 px sideways) cut so that neighbouring cells' parts
meet edge to edge.
"""

import math

from svg import P, svg, rect, circle, path, fmt, radial_abs, Rng

R = 7            # rounding of a wall's outer corners
SHADOW_ALPHA = 0.3
SHADOW_R = 7


def _masonry(seed):
    """The dressed stones of the wall's top, two courses laid with their
    joints staggered, each stone lit on its upper left edges and shaded on
    its lower right, inside [5, 45] so the joins between cells stay flat."""
    rng = Rng(seed)
    splits = [(23, 31), (29, 19), (19, 29), (31, 23)][seed % 4]
    out = ""
    for (y0, y1), split in zip(((5, 24), (26, 45)), splits):
        for x0, x1 in ((5, split - 1), (split + 1, 45)):
            w, h = x1 - x0, y1 - y0
            out += rect(x0 + 0.8, y0 + 1, w, h, rx=3.5, fill=P["stone_shade"],
                        opacity=0.5)
            out += rect(x0, y0, w, h, rx=3.5, fill=P["stone_top_dark"]
                        if rng.uniform(0, 1) < 0.35 else P["stone_top"],
                        stroke=P["stone_shade"], stroke_width=0.9,
                        stroke_opacity=0.8)
            out += path("M%s %s V%s Q%s %s %s %s H%s" %
                        (fmt(x0 + 1.6), fmt(y1 - 3), fmt(y0 + 3.5),
                         fmt(x0 + 1.6), fmt(y0 + 1.6), fmt(x0 + 3.5),
                         fmt(y0 + 1.6), fmt(x1 - 3)), fill="none",
                        stroke=P["stone_light"], stroke_width=1.4,
                        stroke_linecap="round", opacity=0.9)
            for _ in range(2):
                out += circle(rng.uniform(x0 + 4, x1 - 4),
                              rng.uniform(y0 + 4, y1 - 4),
                              rng.uniform(0.6, 1.0), fill=P["stone_shade"],
                              opacity=0.5)
    return out


def body_svg(seed):
    b = rect(0, 0, 50, 50, rx=R, fill=P["stone_top"])
    b += _masonry(seed)
    return svg(50, 50, b)


# Joint pieces: 14 x 14, centred on the cell corner, filling the corner
# quadrant that lies inside the cell.
JOINT_QUADRANT = {5: (0, R), 6: (0, 0), 7: (R, 0), 8: (R, R)}


# How far a joint reaches past the cell's edges into the neighbours'. The
# field may stand at a fractional pixel and the sprites are filtered: a
# joint ending exactly on the cell edge leaves a half-covered pixel row
# there, over the bodies' rounded corners, and the ground shows through as a
# faint cross where four wall cells meet. Less than a pixel, so where the
# neighbour is open ground the reach is no more than a faint fringe.
JOINT_REACH = 0.75


def joint_svg(n):
    x, y = JOINT_QUADRANT[n]
    # The quadrant's inner sides lie on the centre lines (R); they reach on.
    x0 = x - JOINT_REACH if x == R else x
    y0 = y - JOINT_REACH if y == R else y
    return svg(2 * R, 2 * R, rect(x0, y0, R + JOINT_REACH, R + JOINT_REACH,
                                  fill=P["stone_top"]))


def crease_svg(n):
    """Inner corner of a free cell between two walls: a soft crease.

    28 x 28 centred on the corner; variant 9 lies in the lower right of the
    corner (a free cell's upper left), 10 in the lower left."""
    defs = radial_abs("g", [(0, P["shadow"], 0.32), (0.55, P["shadow"], 0.12),
                            (1, P["shadow"], 0)], 14, 14, 14)
    x0 = 14 if n == 9 else 0
    return svg(28, 28, rect(x0, 14, 14, 14, fill="url(#g)"), defs)


def tuft_svg(seed, wide=False):
    """Grass growing over the edge of the slab at a joint."""
    rng = Rng(seed)
    w = 22 if wide else 18
    b = ""
    blades = 7 if wide else 5
    for i in range(blades):
        x = 3 + (w - 6) * (i + 0.5) / blades + rng.uniform(-1, 1)
        h = rng.uniform(7, 12)
        lean = rng.uniform(-3.5, 3.5)
        col = P["grass_dark"] if i % 2 else P["leaf_light"]
        b += path("M%s 16 Q%s %s %s %s Q%s %s %s 16 Z" %
                  (fmt(x - 1.8), fmt(x + lean * 0.3), fmt(16 - h * 0.6),
                   fmt(x + lean), fmt(16 - h), fmt(x + lean * 0.4),
                   fmt(16 - h * 0.5), fmt(x + 1.8)), fill=col,
                  stroke=P["leaf_dark"], stroke_width=0.6)
    return svg(w, 18, b)


def piece_svg(j):
    """Wall variant j (1..23) of the plain wall theme."""
    if j <= 4:
        return body_svg(j)
    if j <= 8:
        return joint_svg(j)
    if j <= 10:
        return crease_svg(j)
    if j <= 13:
        return tuft_svg(j, wide=j == 13)
    return shadow_svg(j)


# ---------------------------------------------------------------- shadows

def _shadow(x, y, w, h, corners=()):
    """A rectangle of shadow; listed corners are rounded like the walls."""
    r = SHADOW_R
    tl, tr, br, bl = (("tl" in corners) * r, ("tr" in corners) * r,
                      ("br" in corners) * r, ("bl" in corners) * r)
    d = ("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s "
         "Q%s %s %s %s Z" %
         (fmt(x + tl), fmt(y), fmt(x + w - tr), fmt(x + w), fmt(y),
          fmt(x + w), fmt(y + tr), fmt(y + h - br), fmt(x + w), fmt(y + h),
          fmt(x + w - br), fmt(y + h), fmt(x + bl), fmt(x), fmt(y + h),
          fmt(x), fmt(y + h - bl), fmt(y + tl), fmt(x), fmt(y), fmt(x + tl),
          fmt(y)))
    return path(d, fill=P["shadow"], opacity=SHADOW_ALPHA)


def shadow_svg(n):
    # 14..17 are the four quarters of one cell's shadow, 31 x 31, anchored at
    # their upper left corner; the others are centred on their anchor.
    if n == 14:
        return svg(31, 31, _shadow(0, 2, 22, 29, ["tr"]))
    if n == 15:
        return svg(31, 31, _shadow(0, 0, 22, 21, ["br"]))
    if n == 16:
        return svg(31, 31, _shadow(3, 0, 28, 21, ["bl"]))
    if n == 17:
        return svg(31, 31, _shadow(3, 2, 28, 29, ["tl"]))
    if n == 18:     # the wall goes on upwards: the side of the shadow
        return svg(50, 50, _shadow(25, 0, 22, 50))
    if n == 19:     # the wall goes on sideways: the foot of the shadow
        return svg(50, 50, _shadow(0, 25, 50, 21))
    if n == 20:     # diagonal joins
        return svg(50, 50, _shadow(0, 0, 22, 21))
    if n == 22:
        return svg(50, 50, _shadow(22, 0, 28, 21))
    if n == 21:     # under the seam of the two halves
        return svg(34, 56, _shadow(0, 1, 34, 21))
    if n == 23:
        return svg(14, 66, _shadow(0, 0, 14, 37))
    raise ValueError(n)


# ----------------------------------------------------------- objects.xml

# Offsets that place the pieces above where the art expects them.
RIGHT_SHADOW_X = 6.0

WALL_OFFSETS = [
    ("obstacles", "left_side", [
        ("obstacle3_2", -5, -5), ("obstacle3_5", 0, 0), ("obstacle3_6", 0, 0),
        ("obstacle3_7", 0, 0), ("obstacle3_8", 0, 0), ("obstacle3_11", -1, 9),
        ("obstacle3_13", 10, -1), ("empty_obstacle3_9", 0, 0),
        ("empty_obstacle3_5", -7, -14), ("empty_obstacle3_6", -7, 14),
        ("empty_obstacle3_7", 7, 14), ("empty_obstacle3_8", 7, -14)]),
    ("obstacles", "center", [
        ("obstacle3_4", 0, -5), ("obstacle3_5", 0, 0), ("obstacle3_6", 0, 0),
        ("obstacle3_7", 0, 0), ("obstacle3_8", 0, 0),
        ("obstacle3_13_right", -10, -1), ("obstacle3_13_left", 10, -1)]),
    ("obstacles", "right_side", [
        ("obstacle3_3", 5, -5), ("obstacle3_5", 0, 0), ("obstacle3_6", 0, 0),
        ("obstacle3_7", 0, 0), ("obstacle3_8", 0, 0), ("obstacle3_12", 1, 9),
        ("obstacle3_13", -10, -1), ("empty_obstacle3_10", 0, 0),
        ("empty_obstacle3_5", -7, -14), ("empty_obstacle3_6", -7, 14),
        ("empty_obstacle3_7", 7, 14), ("empty_obstacle3_8", 7, -14)]),
    ("shadows", "left_side", [
        ("obstacle3_14", 0, 0), ("obstacle3_15", 0, 0), ("obstacle3_16", 0, 0),
        ("obstacle3_17", 0, 0), ("obstacle3_18", 0, 0), ("obstacle3_19", 0, 0),
        ("obstacle3_20", 0, 0), ("obstacle3_22", 0, 0), ("obstacle3_23", -7, 0)]),
    ("shadows", "right_side", [
        ("obstacle3_14", RIGHT_SHADOW_X, 0), ("obstacle3_15", RIGHT_SHADOW_X, 0),
        ("obstacle3_16", RIGHT_SHADOW_X, 0), ("obstacle3_17", RIGHT_SHADOW_X, 0),
        ("obstacle3_18", -22, 0),
        ("obstacle3_19", RIGHT_SHADOW_X, 0), ("obstacle3_20", RIGHT_SHADOW_X, 0),
        ("obstacle3_22", RIGHT_SHADOW_X, 0), ("obstacle3_21", 0, 0)]),
]


def offsets_table():
    """{key: (x, y)} as the renderer will build it."""
    out = {}
    for section, side, pieces in WALL_OFFSETS:
        short = {"left_side": "left", "center": "center",
                 "right_side": "right"}[side]
        for name, x, y in pieces:
            out["%s_%s_%s" % (section, short, name)] = (float(x), float(y))
    return out


def objects_xml():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Offsets in pixels of the wall and shadow pieces, tuned to "
             "the wall art. -->"]
    current = None
    for section, side, pieces in WALL_OFFSETS:
        if section != current:
            if current:
                lines.append("</%s>" % current)
            lines.append("<%s>" % section)
            current = section
        lines.append("  <%s>" % side)
        for name, x, y in pieces:
            lines.append('    <%s offsetX="%s" offsetY="%s"/>' %
                         (name, fmt(float(x)), fmt(float(y))))
        lines.append("  </%s>" % side)
    lines.append("</%s>" % current)
    return "\n".join(lines) + "\n"
