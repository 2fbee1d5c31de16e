"""Obstacles, coins, open-connection marks, the ground tile, decor and the
explosion frames."""

import math

from svg import (P, svg, rect, circle, ellipse, path, group, fmt, poly,
                 radial, radial_abs, star_points, Rng)


def _blob_path(cx, cy, r, rng, n=9, jitter=0.12):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uniform(-jitter, jitter)
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    d = "M%s %s" % (fmt((pts[0][0] + pts[-1][0]) / 2),
                    fmt((pts[0][1] + pts[-1][1]) / 2))
    for i in range(n):
        p0, p1 = pts[i], pts[(i + 1) % n]
        d += " Q%s %s %s %s" % (fmt(p0[0]), fmt(p0[1]),
                                fmt((p0[0] + p1[0]) / 2),
                                fmt((p0[1] + p1[1]) / 2))
    return d + " Z"


# ------------------------------------------------------------------ obstacles

def stone_shine(x, y, r, width, opacity):
    """The light on the upper left of a round stone."""
    return path("M%s %s q%s %s %s %s" %
                (fmt(x - r * 0.55), fmt(y - r * 0.15), fmt(r * 0.25),
                 fmt(-r * 0.45), fmt(r * 0.7), fmt(-r * 0.5)),
                fill="none", stroke="#ffffff", stroke_width=width,
                opacity=opacity, stroke_linecap="round")


def boulder_svg():
    """Type 1: a heavy boulder (three hits)."""
    rng = Rng(11)
    defs = radial("r", [(0, P["rock_light"]), (0.6, P["rock"]),
                        (1, P["rock_dark"])], fx=0.35, fy=0.3)
    b = path(_blob_path(26, 27, 20, rng), fill=P["shadow"], opacity=0.3)
    rng = Rng(12)
    shape = _blob_path(24, 24, 20, rng)
    b += path(shape, fill="url(#r)", stroke=P["outline"], stroke_width=2)
    b += path("M14 22 Q20 14 30 13", fill="none", stroke="#ffffff",
              stroke_width=2, opacity=0.55, stroke_linecap="round")
    b += path("M27 28 L31 33 L29 38 M31 33 L36 32", fill="none",
              stroke=P["rock_dark"], stroke_width=1.4, stroke_linecap="round")
    b += path("M16 31 L20 34", fill="none", stroke=P["rock_dark"],
              stroke_width=1.2, stroke_linecap="round")
    return svg(50, 50, b, defs)


def crate_svg():
    """Type 2: a wooden crate (two hits)."""
    b = rect(9, 9, 36, 36, rx=3, fill=P["shadow"], opacity=0.3)
    b += rect(6, 6, 36, 36, rx=3, fill=P["wood"], stroke=P["outline"],
              stroke_width=2)
    for y in (15, 24, 33):
        b += path("M8 %d H40" % y, stroke=P["wood_dark"], stroke_width=1,
                  opacity=0.6)
    b += rect(6, 6, 36, 6, fill=P["wood_light"], opacity=0.5)
    b += path("M10 10 L38 38 M38 10 L10 38", stroke=P["wood_dark"],
              stroke_width=4, stroke_linecap="round")
    b += path("M10 10 L38 38 M38 10 L10 38", stroke=P["wood_light"],
              stroke_width=1.6, stroke_linecap="round")
    b += rect(6, 6, 36, 36, rx=3, fill="none", stroke=P["wood_dark"],
              stroke_width=4)
    b += rect(6, 6, 36, 36, rx=3, fill="none", stroke=P["outline"],
              stroke_width=1.5)
    for x, y in ((9.5, 9.5), (38.5, 9.5), (9.5, 38.5), (38.5, 38.5)):
        b += circle(x, y, 1.6, fill=P["steel_light"])
    return svg(50, 50, b)


ROCK_PILES = {
    # Type 4 is the one levels place; the level reader turns 5 and 6 into 4,
    # so these two only complete the set.
    4: [(58, 60, 30, 21), (36, 38, 28, 22), (66, 32, 22, 23),
        (32, 70, 20, 24), (52, 52, 14, 25)],
    5: [(40, 56, 32, 31), (66, 38, 26, 32), (68, 70, 18, 33),
        (34, 30, 16, 34)],
    6: [(50, 50, 36, 41), (30, 74, 14, 42), (76, 28, 14, 43)],
}


def rock_pile_svg(t=4):
    """Types 4..6: a 2x2 rock formation (three hits)."""
    defs = radial("r", [(0, P["rock_light"]), (0.6, P["rock"]),
                        (1, P["rock_dark"])], fx=0.35, fy=0.3)
    b = ""
    rocks = ROCK_PILES[t]
    for x, y, r, seed in rocks:
        b += path(_blob_path(x + 3, y + 4, r, Rng(seed)), fill=P["shadow"],
                  opacity=0.28)
    for x, y, r, seed in rocks:
        b += path(_blob_path(x, y, r, Rng(seed)), fill="url(#r)",
                  stroke=P["outline"], stroke_width=2)
        b += stone_shine(x, y, r, 2, 0.5)
    return svg(100, 100, b, defs)


def bush_shape(cx, cy, r, seed, lumps=7):
    rng = Rng(seed)
    b = ""
    b += circle(cx + 3, cy + 4, r, fill=P["shadow"], opacity=0.3)
    b += path(_blob_path(cx, cy, r, rng, n=lumps * 2, jitter=0.09),
              fill=P["leaf_dark"], stroke=P["outline"], stroke_width=1.8)
    b += path(_blob_path(cx - r * 0.08, cy - r * 0.1, r * 0.82, rng,
                         n=lumps * 2, jitter=0.1), fill=P["leaf"])
    for i in range(lumps):
        a = 2 * math.pi * i / lumps + 0.4
        rr = r * rng.uniform(0.3, 0.5)
        x = cx + math.cos(a) * r * 0.45 - r * 0.08
        y = cy + math.sin(a) * r * 0.45 - r * 0.1
        b += circle(x - rr * 0.15, y - rr * 0.2, rr * 0.75,
                    fill=P["leaf_light"], opacity=0.7)
    b += circle(cx - r * 0.3, cy - r * 0.35, r * 0.18, fill="#c8ec8c",
                opacity=0.7)
    return b


def small_rock_svg():
    """Type 7: a cracked rock that one blast breaks (the tutorial's rock);
    also the side walls' small stones."""
    defs = radial("r", [(0, P["rock_light"]), (0.6, P["rock"]),
                        (1, P["rock_dark"])], fx=0.35, fy=0.3)
    b = path(_blob_path(27, 29, 16, Rng(71), n=8), fill=P["shadow"],
             opacity=0.3)
    b += path(_blob_path(24, 26, 16, Rng(71), n=8, jitter=0.16),
              fill="url(#r)", stroke=P["outline"], stroke_width=2)
    b += path(_blob_path(37, 35, 6, Rng(72), n=7), fill="url(#r)",
              stroke=P["outline"], stroke_width=1.5)
    b += stone_shine(24, 26, 16, 2, 0.55)
    b += path("M22 14 L26 22 L22 28 L27 36", fill="none",
              stroke=P["rock_dark"], stroke_width=1.6, stroke_linecap="round",
              stroke_linejoin="round")
    b += path("M26 22 L33 24", fill="none", stroke=P["rock_dark"],
              stroke_width=1.2, stroke_linecap="round")
    # A little moss in the rock's shade.
    b += path(_blob_path(15, 35, 4, Rng(73), n=6), fill=P["leaf"],
              opacity=0.85)
    return svg(50, 50, b, defs)


def tree_svg():
    """Type 8: a 2x2 tree crown (one hit); also the side walls' big plants."""
    rng = Rng(80)
    b = circle(52, 54, 43, fill=P["shadow"], opacity=0.3)
    b += path(_blob_path(48, 48, 43, rng, n=18, jitter=0.06),
              fill=P["leaf_dark"], stroke=P["outline"], stroke_width=2)
    # Clumps of leaves, lit from the upper left.
    clumps = [(30, 32, 15), (54, 26, 14), (70, 44, 14), (62, 68, 14),
              (36, 62, 14), (48, 46, 13)]
    for x, y, r in clumps:
        b += circle(x + 2, y + 2.5, r, fill=P["leaf_dark"])
        b += circle(x, y, r, fill=P["leaf"])
        b += circle(x - r * 0.25, y - r * 0.3, r * 0.6, fill=P["leaf_light"],
                    opacity=0.8)
        b += circle(x - r * 0.4, y - r * 0.45, r * 0.22, fill="#c8ec8c",
                    opacity=0.7)
    for x, y in ((40, 40), (58, 56), (66, 34), (30, 52)):
        b += path("M%d %d q3 -3 6 0" % (x, y), fill="none",
                  stroke=P["leaf_dark"], stroke_width=1.2, opacity=0.6)
    return svg(100, 100, b)


# ---------------------------------------------------------------- coins

def coin_face(cx, cy, r, squeeze):
    """A gold coin turned about its vertical axis (squeeze 1 = face on)."""
    rx = max(r * squeeze, 1.6)
    b = ellipse(cx + 1.5, cy + 2, rx, r, fill=P["shadow"], opacity=0.3)
    b += ellipse(cx, cy, rx, r, fill=P["gold_dark"], stroke=P["gold_outline"],
                 stroke_width=1.5)
    if squeeze > 0.3:
        b += ellipse(cx - 0.8 * squeeze, cy - 0.8, rx * 0.8, r * 0.8,
                     fill="url(#cg)")
        b += ellipse(cx, cy, rx * 0.6, r * 0.6, fill="none",
                     stroke=P["gold_dark"], stroke_width=1.2)
        s = star_points(0, 0, r * 0.42, r * 0.18)
        b += path(poly(s), fill=P["gold_light"], stroke=P["gold_dark"],
                  stroke_width=0.8,
                  transform="translate(%s %s) scale(%s 1)" %
                  (fmt(cx), fmt(cy), fmt(squeeze)))
        b += path("M%s %s a%s %s 0 0 1 %s %s" %
                  (fmt(cx - rx * 0.62), fmt(cy - r * 0.05), fmt(rx * 0.7),
                   fmt(r * 0.7), fmt(rx * 0.5), fmt(-r * 0.55)),
                  fill="none", stroke="#ffffff", stroke_width=1.6,
                  opacity=0.75, stroke_linecap="round")
    else:
        b += rect(cx - 0.7, cy - r + 2, 1.4, 2 * r - 4, fill=P["gold_light"])
    return b


COIN_DEFS = radial("cg", [(0, P["gold_light"]), (0.55, P["gold"]),
                          (1, P["gold_dark"])], fx=0.35, fy=0.3)


def coin_frame_svg(k):
    squeeze = {1: 0.55, 2: 0.08, 3: 0.55, 4: 1.0}[k]
    b = coin_face(20, 20, 16, squeeze)
    if k == 4:
        b += _glint_star(29, 9, 5)
    return svg(42, 42, b, COIN_DEFS)


def _glint_star(x, y, s):
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" %
         (x, y - s, x, y, x + s, y, x, y, x, y + s, x, y, x - s, y, x, y, x,
          y - s))
    return path(d, fill="#ffffff", opacity=0.95)


# ----------------------------------------------------- open connections

def open_connection_svg(glow):
    """The mark of a cell a pipe opens into, the open side at the top edge.

    The whole cell is marked, a lit square with a dashed frame round it and
    a chevron inside the open side pointing on into it, so that it reads
    as the next cell to lay a pipe on and not as a part of the pipe beside
    it. glow 0 is the plain mark; 1..3 are the pulse of the leading line."""
    b = ""
    defs = ""
    if glow:
        strength = {1: 0.55, 2: 0.8, 3: 1.0}[glow]
        defs = radial_abs("h", [(0, "#fff7c2", 0.75 * strength),
                                (0.7, "#ffe066", 0.4 * strength),
                                (1, "#ffe066", 0.15 * strength)], 25, 25, 30)
        fill, stroke, alpha = "url(#h)", "#f0a800", 0.6 + 0.35 * strength
        tint = "#fff3b0"
    else:
        fill, stroke, alpha, tint = "#ffffff", "#ffffff", 0.9, "#ffffff"
    frame = dict(rx=6)
    # The lit square: the cell to lay on.
    b += rect(4, 4, 42, 42, fill=fill, opacity=0.3 if not glow else 1, **frame)
    b += rect(4, 4, 42, 42, fill=tint, opacity=0.18, **frame)
    # Its frame: a dark line under a dashed light one, seen on any ground.
    b += rect(4, 4, 42, 42, fill="none", stroke=P["outline"], stroke_width=4,
              opacity=0.3, **frame)
    b += rect(4, 4, 42, 42, fill="none", stroke=stroke, stroke_width=2.5,
              stroke_dasharray="6 4", opacity=round(alpha, 3), **frame)
    # The chevron inside the open side, pointing on into the cell: where two
    # sides open, their chevrons point at each other and do not cross.
    chevron = "M17 11 L25 19 L33 11"
    b += path(chevron, fill="none", stroke=P["outline"], stroke_width=6.5,
              stroke_linecap="round", stroke_linejoin="round", opacity=0.3)
    b += path(chevron, fill="none", stroke=stroke, stroke_width=4,
              stroke_linecap="round", stroke_linejoin="round",
              opacity=round(alpha, 3))
    return svg(50, 50, b, defs)


# ------------------------------------------------------------------ tiles

def tile_svg():
    """Tile theme 1: meadow ground, 100 x 100, four cells in a soft check."""
    rng = Rng(5)
    b = rect(0, 0, 100, 100, fill=P["grass"])
    b += rect(0, 0, 50, 50, fill=P["grass_light"], opacity=0.45)
    b += rect(50, 50, 50, 50, fill=P["grass_light"], opacity=0.45)
    # Faint seams between the cells help aim a piece.
    b += path("M0 0.5 H100 M0 50.5 H100 M0.5 0 V100 M50.5 0 V100",
              stroke=P["grass_dark"], stroke_width=1, opacity=0.35)
    for _ in range(26):
        x, y = rng.uniform(4, 96), rng.uniform(4, 96)
        h = rng.uniform(3, 5.5)
        b += path("M%s %s l-1.2 %s M%s %s l1.2 %s" %
                  (fmt(x), fmt(y), fmt(-h), fmt(x + 2), fmt(y), fmt(-h)),
                  stroke=P["grass_blade"], stroke_width=1.1,
                  stroke_linecap="round", opacity=0.8)
    for _ in range(10):
        x, y = rng.uniform(5, 95), rng.uniform(5, 95)
        b += ellipse(x, y, rng.uniform(1.5, 3), rng.uniform(1, 2),
                     fill=P["grass_dark"], opacity=0.35)
    return svg(100, 100, b)


# ------------------------------------------------------------------ decor

def flower_shape(cx, cy, r, petal, centre, n=5, rot=0):
    b = ""
    for i in range(n):
        a = rot + i * 360.0 / n
        b += ellipse(cx, cy - r * 0.55, r * 0.34, r * 0.55, fill=petal,
                     stroke=P["outline"], stroke_width=0.8, opacity=1,
                     transform="rotate(%s %s %s)" % (fmt(a), fmt(cx), fmt(cy)))
    b += circle(cx, cy, r * 0.3, fill=centre, stroke=P["outline"],
                stroke_width=0.8)
    b += circle(cx - r * 0.08, cy - r * 0.1, r * 0.1, fill="#ffffff",
                opacity=0.7)
    return b


def _leaf(x, y, length, angle, fill=P["leaf"]):
    d = "M0 0 Q%s %s %s 0 Q%s %s 0 0 Z" % (fmt(length * 0.5), fmt(-length * 0.3),
                                            fmt(length), fmt(length * 0.5),
                                            fmt(length * 0.3))
    return path(d, fill=fill, stroke=P["leaf_dark"], stroke_width=0.8,
                transform="translate(%s %s) rotate(%s)" %
                (fmt(x), fmt(y), fmt(angle)))


def decor_svg(l):
    rng = Rng(100 + l)
    if l == 1:      # daisies
        b = _leaf(14, 18, 10, 150) + _leaf(16, 16, 9, 30)
        b += flower_shape(12, 12, 10, "#ffffff", "#ffcf33")
        b += flower_shape(24, 22, 8, "#ffffff", "#ffcf33", rot=20)
        return svg(34, 32, b)
    if l == 2:      # poppies
        b = _leaf(10, 20, 9, 200) + _leaf(22, 20, 9, -20)
        b += flower_shape(11, 12, 10, P["red"], "#3a2a1e", n=4)
        b += flower_shape(24, 20, 8, "#ff7a4d", "#3a2a1e", n=4, rot=45)
        return svg(34, 32, b)
    if l == 3:      # buttercups
        b = ""
        for x, y, r in ((9, 9, 6), (20, 8, 5), (15, 18, 6.5), (26, 17, 5)):
            b += flower_shape(x, y, r, "#ffd93b", "#f39c12")
        return svg(33, 26, b)
    if l == 4:      # grass tuft
        b = ""
        for i in range(9):
            x = 4 + i * 3.2 + rng.uniform(-1, 1)
            h = rng.uniform(10, 18)
            lean = rng.uniform(-5, 5)
            b += path("M%s 26 Q%s %s %s %s Q%s %s %s 26 Z" %
                      (fmt(x - 2), fmt(x), fmt(26 - h * 0.6), fmt(x + lean),
                       fmt(26 - h), fmt(x + lean * 0.4), fmt(26 - h * 0.5),
                       fmt(x + 2)),
                      fill=P["leaf_light"] if i % 2 else P["grass_dark"],
                      stroke=P["leaf_dark"], stroke_width=0.6)
        return svg(36, 28, b)
    if l in (5, 6):  # stones
        defs = radial("r", [(0, P["rock_light"]), (1, P["rock_dark"])],
                      fx=0.35, fy=0.3)
        b = ""
        stones = [(14, 12, 9)] if l == 5 else [(10, 12, 7), (22, 16, 5.5),
                                               (19, 7, 4)]
        for x, y, r in stones:
            b += ellipse(x + 2, y + 2, r * 1.15, r * 0.85, fill=P["shadow"],
                         opacity=0.3)
            b += ellipse(x, y, r * 1.15, r * 0.85, fill="url(#r)",
                         stroke=P["outline"], stroke_width=1.3)
            b += stone_shine(x, y, r, 1.2, 0.6)
        return svg(30, 26, b, defs)
    if l in (7, 8):  # mushrooms
        cap, dots = ((P["red"], "#ffffff") if l == 7 else ("#b97a45",
                                                            "#f1d3a8"))
        b = ""
        for x, y, r in ((12, 14, 9), (24, 19, 6.5)):
            b += ellipse(x + 2, y + 2, r, r * 0.85, fill=P["shadow"],
                         opacity=0.3)
            b += circle(x, y, r, fill=cap, stroke=P["outline"],
                        stroke_width=1.3)
            b += circle(x - r * 0.3, y - r * 0.3, r * 0.28, fill=dots)
            b += circle(x + r * 0.35, y + r * 0.1, r * 0.2, fill=dots)
            b += circle(x - r * 0.1, y + r * 0.45, r * 0.15, fill=dots)
        return svg(34, 30, b)
    if l == 9:      # clover
        b = ""
        for x, y in ((10, 10), (22, 14), (14, 22)):
            for a in (0, 120, 240):
                b += group(path("M0 0 C-5 -3 -5 -9 0 -8 C5 -9 5 -3 0 0 Z",
                                fill=P["leaf"], stroke=P["leaf_dark"],
                                stroke_width=0.7),
                           transform="translate(%d %d) rotate(%d)" % (x, y, a))
        return svg(32, 32, b)
    if l == 10:     # fallen leaf
        b = _leaf(4, 14, 26, -15, fill="#e0a030")
        b += path("M5 14 L28 8", stroke="#a86a10", stroke_width=0.9)
        return svg(32, 24, b)
    if l == 11:     # puddle
        defs = radial("w", [(0, P["water_light"]), (1, P["water"])],
                      fx=0.4, fy=0.35)
        b = path(_blob_path(24, 15, 15, Rng(7), n=8, jitter=0.15),
                 fill=P["grass_dark"], opacity=0.6)
        b += path(_blob_path(24, 15, 12.5, Rng(7), n=8, jitter=0.15),
                  fill="url(#w)")
        b += path("M15 12 Q20 7 27 8", fill="none", stroke="#ffffff",
                  stroke_width=1.5, opacity=0.7, stroke_linecap="round")
        return svg(48, 30, b, defs)
    if l == 12:     # tree stump
        b = circle(20, 21, 13, fill=P["shadow"], opacity=0.3)
        b += circle(18, 18, 13, fill=P["wood_dark"], stroke=P["outline"],
                    stroke_width=1.5)
        b += circle(18, 18, 10.5, fill="#e7c08a")
        for r in (7.5, 4.5, 1.8):
            b += circle(18, 18, r, fill="none", stroke="#c0925a",
                        stroke_width=1)
        return svg(36, 36, b)
    if l == 13:     # small bush
        return svg(36, 36, bush_shape(17, 17, 14, 113, lumps=6))
    if l == 14:     # fern
        b = ""
        for a in (-60, -20, 20, 60, 180):
            for i in range(5):
                b += _leaf(20, 20, 17 - i * 2, a + (i - 2) * 6,
                           fill=P["leaf"] if i % 2 else P["leaf_light"])
        return svg(40, 40, b)
    if l == 15:     # log
        b = rect(6, 12, 40, 14, rx=6, fill=P["shadow"], opacity=0.3)
        b += rect(3, 9, 40, 14, rx=6, fill=P["wood"], stroke=P["outline"],
                  stroke_width=1.4)
        b += path("M8 13 H30 M12 19 H36", stroke=P["wood_dark"],
                  stroke_width=1, opacity=0.7)
        b += ellipse(40, 16, 4.5, 6.5, fill="#e7c08a", stroke=P["outline"],
                     stroke_width=1.2)
        b += ellipse(40, 16, 2, 3.5, fill="none", stroke="#c0925a")
        return svg(48, 30, b)
    if l == 16:     # pebble path
        b = ""
        for i in range(6):
            x, y = 6 + i * 7, 14 + 5 * math.sin(i * 1.3)
            b += ellipse(x, y, 3.6, 2.6, fill=P["rock_light"],
                         stroke=P["rock_dark"], stroke_width=0.8)
        return svg(48, 28, b)
    if l == 17:     # sunflower
        b = _leaf(20, 24, 12, 140) + _leaf(20, 24, 12, 40)
        b += flower_shape(20, 18, 15, "#ffcf33", "#7a4b12", n=10)
        return svg(40, 40, b)
    if l == 18:     # lily of blue bells
        b = _leaf(16, 22, 12, 200) + _leaf(16, 22, 12, -20)
        for x, y in ((10, 12), (20, 9), (16, 19), (25, 17)):
            b += flower_shape(x, y, 6, "#6b8df2", "#ffffff", n=5)
        return svg(34, 32, b)
    raise ValueError(l)


# ------------------------------------------------------------ explosion

def explosion_svg(n):
    """A dusty burst: flash, puff and drifting smoke over nine frames."""
    t = (n - 1) / 8.0
    rng = Rng(900)
    defs = radial("f", [(0, "#fffbe6"), (0.45, "#ffd24d"), (1, "#ff8a1f")])
    defs += radial("s", [(0, "#f1ebe2"), (1, "#b9ab98")], fx=0.35, fy=0.3)
    b = ""
    cx = cy = 48
    # Smoke puffs grow and fade.
    puffs = 8
    for i in range(puffs):
        a = 2 * math.pi * i / puffs + rng.uniform(-0.2, 0.2)
        dist = 10 + 26 * t ** 0.7
        r = (8 + 8 * math.sin(math.pi * min(1.0, t * 1.1))) * rng.uniform(0.8, 1.1)
        op = max(0.12, 1.0 - t ** 1.6) if t > 0.1 else t * 8
        x, y = cx + dist * math.cos(a), cy + dist * math.sin(a) - 6 * t
        if op > 0.02 and r > 0.5:
            b += circle(x, y, r, fill="url(#s)", stroke="#8c7b66",
                        stroke_width=1.2, opacity=round(op, 3))
    # The flash at the start.
    if t < 0.55:
        fr = 14 + 40 * t
        op = 1.0 - t / 0.55
        b += path(poly(star_points(cx, cy, fr * 1.25, fr * 0.6, 8, -90 + 20 * t)),
                  fill="url(#f)", opacity=round(op, 3))
        b += circle(cx, cy, fr * 0.5, fill="#fffbe6", opacity=round(op, 3))
    # Sparks fly out.
    if t < 0.8:
        for i in range(6):
            a = 2 * math.pi * i / 6 + 0.5
            d0, d1 = 12 + 40 * t, 18 + 44 * t
            b += path("M%s %s L%s %s" %
                      (fmt(cx + d0 * math.cos(a)), fmt(cy + d0 * math.sin(a)),
                       fmt(cx + d1 * math.cos(a)), fmt(cy + d1 * math.sin(a))),
                      stroke="#ffd24d", stroke_width=3, stroke_linecap="round",
                      opacity=round(1 - t / 0.8, 3))
    return svg(96, 96, b, defs)
