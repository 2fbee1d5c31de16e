"""The three worlds' looks: wall themes, ground tiles and decor groups.

World 1 is the meadow of the first art set. World 2 is a red canyon on
sand, world 3 an ice land under snow. Walls and most decor of worlds 2 and 3
are the meadow's shapes in the world's colours (so sizes, joins and light
stay the same); a few decor pieces that only make sense in one world get
shapes of their own. Decor type l has the same role and size in every world,
so a level keeps its look when it moves to another world.
"""

import math
import re

from svg import P, svg, rect, circle, ellipse, path, group, fmt, Rng
import items
import walls

# Meadow colour -> the world's colour. Keys are palette values of world 1.
WALL_COLOURS = {
    2: {P["stone_top"]: "#d08357", P["stone_top_dark"]: "#b86d44",
        "#b49e79": "#b3633b", P["stone_shade"]: "#7a3a1e",
        P["stone_light"]: "#f3b687", P["grass_dark"]: "#b08a3a",
        P["leaf_light"]: "#dcc061", P["leaf_dark"]: "#6e5420",
        P["shadow"]: "#4a2410"},
    3: {P["stone_top"]: "#a9cde9", P["stone_top_dark"]: "#8fb9dc",
        "#b49e79": "#86b2d8", P["stone_shade"]: "#4f7aa6",
        P["stone_light"]: "#eaf6ff", P["grass_dark"]: "#d9ecf7",
        P["leaf_light"]: "#ffffff", P["leaf_dark"]: "#6a90ab",
        P["shadow"]: "#1c2c52"},
}

DECOR_COLOURS = {
    2: {P["leaf"]: "#7e9f4a", P["leaf_dark"]: "#4f6a28",
        P["leaf_light"]: "#a9c46a", P["grass_dark"]: "#b08a3a",
        "#c8ec8c": "#d8e39a", P["rock"]: "#c98a5c",
        P["rock_dark"]: "#8e4f2c", P["rock_light"]: "#f0c49a",
        P["water"]: "#35b5e8", P["shadow"]: "#4a2410",
        "#ffffff": "#ffb3d1", "#ffcf33": "#ff7a9a", P["red"]: "#e8557a",
        "#ff7a4d": "#ffb03b", "#6b8df2": "#a46bd8", "#e0a030": "#b9874a",
        "#a86a10": "#7a5426", "#e7c08a": "#f1dcc0", "#c0925a": "#d2b48c",
        P["wood"]: "#cfa77e", P["wood_dark"]: "#9b7653"},
    3: {P["leaf"]: "#2f7a4f", P["leaf_dark"]: "#1c4d33",
        P["leaf_light"]: "#4d9a6c", P["grass_dark"]: "#9fc4d8",
        "#c8ec8c": "#ffffff", P["rock"]: "#9aa9b8",
        P["rock_dark"]: "#5f7185", P["rock_light"]: "#dde6ee",
        P["water"]: "#bfe3f7", P["water_light"]: "#f2fbff",
        P["shadow"]: "#1c2c52", "#ffcf33": "#b7e37a",
        "#ffd93b": "#bfe6ff", "#f39c12": "#6fb6e8", "#e0a030": "#c0512f",
        "#a86a10": "#7e2d16", "#6b8df2": "#ffffff", "#7a4b12": "#9fc4ff"},
}

HEX = re.compile(r"#[0-9a-fA-F]{6}")


def recolour(text, mapping):
    """Every palette colour of text that mapping names, swapped at once."""
    low = {k.lower(): v for k, v in mapping.items()}
    return HEX.sub(lambda m: low.get(m.group(0).lower(), m.group(0)), text)


# ------------------------------------------------------------------ walls

def wall_piece_svg(theme, j):
    """Wall variant j (2..23) of wall theme 2 or 3."""
    return recolour(walls.piece_svg(j), WALL_COLOURS[theme])


# ------------------------------------------------------------------ tiles

def tile_svg(theme):
    """Ground tile of a world, 100 x 100 (four cells in a soft check)."""
    if theme == 1:
        return items.tile_svg()
    rng = Rng(5 + theme)
    base, light, seam = (("#e9c58b", "#f3d7a4", "#c79a5e") if theme == 2
                         else ("#e6eff8", "#f7fbff", "#b7cbe0"))
    b = rect(0, 0, 100, 100, fill=base)
    b += rect(0, 0, 50, 50, fill=light, opacity=0.55)
    b += rect(50, 50, 50, 50, fill=light, opacity=0.55)
    b += path("M0 0.5 H100 M0 50.5 H100 M0.5 0 V100 M50.5 0 V100",
              stroke=seam, stroke_width=1, opacity=0.4)
    if theme == 2:
        # Wind ripples in the sand and a few red grains.
        for _ in range(12):
            x, y = rng.uniform(6, 84), rng.uniform(6, 94)
            w = rng.uniform(8, 14)
            b += path("M%s %s q%s -3 %s 0" % (fmt(x), fmt(y), fmt(w / 2),
                                              fmt(w)), fill="none",
                      stroke=seam, stroke_width=1.2, opacity=0.55,
                      stroke_linecap="round")
        for _ in range(14):
            b += circle(rng.uniform(3, 97), rng.uniform(3, 97),
                        rng.uniform(0.7, 1.4), fill="#b8693f", opacity=0.5)
    else:
        # Soft drifts and glints of frost.
        for _ in range(8):
            x, y = rng.uniform(8, 92), rng.uniform(8, 92)
            b += ellipse(x, y, rng.uniform(6, 11), rng.uniform(2, 3.5),
                         fill="#ffffff", opacity=0.7)
        for _ in range(12):
            x, y = rng.uniform(4, 96), rng.uniform(4, 96)
            s = rng.uniform(1.2, 2.2)
            b += path("M%s %s h%s M%s %s v%s" %
                      (fmt(x - s), fmt(y), fmt(2 * s), fmt(x), fmt(y - s),
                       fmt(2 * s)), stroke="#9fc4e6", stroke_width=0.9,
                      stroke_linecap="round", opacity=0.8)
    return svg(100, 100, b)


# ------------------------------------------------------------------ decor

def _cactus(x, y, h, w, arms=True):
    """A round-topped cactus standing at (x, y), lit from the upper left."""
    green, dark, light = "#5f9a3d", "#3c6a25", "#8cc25e"
    b = ellipse(x + 2, y + 1, w * 0.7, 2.5, fill=P["shadow"], opacity=0.3)
    if arms:
        b += path("M%s %s h%s v%s" % (fmt(x - w / 2), fmt(y - h * 0.45),
                                      fmt(-w * 0.45), fmt(-h * 0.3)),
                  fill="none", stroke=P["outline"], stroke_width=w * 0.42,
                  stroke_linecap="round", stroke_linejoin="round")
        b += path("M%s %s h%s v%s" % (fmt(x - w / 2), fmt(y - h * 0.45),
                                      fmt(-w * 0.45), fmt(-h * 0.3)),
                  fill="none", stroke=green, stroke_width=w * 0.3,
                  stroke_linecap="round", stroke_linejoin="round")
    b += rect(x - w / 2, y - h, w, h, rx=w / 2, fill=green,
              stroke=P["outline"], stroke_width=1.2)
    b += path("M%s %s V%s" % (fmt(x - w * 0.18), fmt(y - h + w * 0.45),
                              fmt(y - 2)), stroke=light, stroke_width=1.6,
              stroke_linecap="round")
    b += path("M%s %s V%s" % (fmt(x + w * 0.2), fmt(y - h + w * 0.5),
                              fmt(y - 2)), stroke=dark, stroke_width=1,
              opacity=0.7)
    return b


def _snow_cap(cx, cy, rx, ry):
    return (ellipse(cx, cy, rx, ry, fill="#ffffff", stroke="#9fb8cf",
                    stroke_width=0.8) +
            ellipse(cx - rx * 0.3, cy - ry * 0.3, rx * 0.35, ry * 0.3,
                    fill="#ffffff"))


def _canyon_decor(l):
    if l == 7:      # a small round cactus with a flower
        b = _cactus(17, 27, 18, 13, arms=False)
        b += items.flower_shape(17, 9, 6, "#ff7a9a", "#ffd93b")
        return svg(34, 30, b)
    if l == 8:      # two cacti
        b = _cactus(22, 28, 22, 9) + _cactus(10, 28, 13, 8, arms=False)
        return svg(34, 30, b)
    if l == 13:     # tumbleweed
        rng = Rng(213)
        b = circle(20, 21, 13, fill=P["shadow"], opacity=0.25)
        for _ in range(16):
            a0, a1 = rng.uniform(0, 6.28), rng.uniform(0, 6.28)
            b += path("M%s %s Q18 18 %s %s" %
                      (fmt(18 + 12 * math.cos(a0)), fmt(18 + 12 * math.sin(a0)),
                       fmt(18 + 12 * math.cos(a1)), fmt(18 + 12 * math.sin(a1))),
                      fill="none", stroke=rng.choice(["#9b7653", "#c9a36f",
                                                      "#7a5426"]),
                      stroke_width=1.3)
        return svg(36, 36, b)
    return recolour(items.decor_svg(l), DECOR_COLOURS[2])


def _snowflake(cx, cy, r, colour="#ffffff"):
    b = ""
    for k in range(6):
        b += group(path("M0 0 V%s M0 %s l%s %s M0 %s l%s %s" %
                        (fmt(-r), fmt(-r * 0.6), fmt(-r * 0.25), fmt(-r * 0.2),
                         fmt(-r * 0.6), fmt(r * 0.25), fmt(-r * 0.2)),
                        fill="none", stroke=colour, stroke_width=2.6,
                        stroke_linecap="round"),
                   transform="translate(%s %s) rotate(%d)" %
                   (fmt(cx), fmt(cy), 60 * k))
    return b


def _ice_decor(l):
    if l == 2:      # holly with berries
        b = items._leaf(16, 18, 13, 200, fill="#2f7a4f")
        b += items._leaf(18, 18, 13, -20, fill="#2f7a4f")
        for x, y in ((15, 15), (20, 14), (17, 20)):
            b += circle(x, y, 3.2, fill=P["red"], stroke=P["red_dark"],
                        stroke_width=0.8)
            b += circle(x - 1, y - 1, 0.9, fill="#ffffff", opacity=0.8)
        return svg(34, 32, b)
    if l == 7:      # pine cones
        b = ""
        for x, y, s in ((12, 15, 1.0), (24, 19, 0.8)):
            b += ellipse(x + 2, y + 3, 6 * s, 9 * s, fill=P["shadow"],
                         opacity=0.3)
            b += ellipse(x, y, 6 * s, 9.5 * s, fill="#8a5a2b",
                         stroke=P["outline"], stroke_width=1.1)
            for k in range(3):
                yy = y - 5 * s + k * 4.5 * s
                b += path("M%s %s q%s %s %s 0" %
                          (fmt(x - 5 * s), fmt(yy), fmt(5 * s), fmt(3 * s),
                           fmt(10 * s)), fill="none", stroke="#5a3a1a",
                          stroke_width=0.9)
            b += _snow_cap(x, y - 7.5 * s, 4.5 * s, 2.2 * s)
        return svg(34, 30, b)
    if l == 8:      # a tiny snowman
        b = ellipse(19, 27, 9, 2.5, fill=P["shadow"], opacity=0.25)
        b += circle(17, 20, 8, fill="#ffffff", stroke="#7f9cbf",
                    stroke_width=1.1)
        b += circle(17, 9, 5.5, fill="#ffffff", stroke="#7f9cbf",
                    stroke_width=1.1)
        b += circle(15.3, 8, 0.9, fill=P["outline"])
        b += circle(18.7, 8, 0.9, fill=P["outline"])
        b += path("M17 10 l5 1 l-5 1 Z", fill="#f08a24")
        b += path("M12 14 Q17 16 22 14", fill="none", stroke=P["red"],
                  stroke_width=2, stroke_linecap="round")
        return svg(34, 30, b)
    if l == 17:     # a big frost star
        return svg(40, 40, _snowflake(20, 20, 16, "#5f9fd6") +
                   _snowflake(20, 20, 16, "#ffffff").replace(
                       'stroke-width="2.6"', 'stroke-width="1"'))
    text = recolour(items.decor_svg(l), DECOR_COLOURS[3])
    caps = {5: (14, 6, 8, 3), 6: (10, 7, 6, 2.5), 12: (18, 9, 9, 3),
            13: (15, 6, 10, 4), 15: (22, 10, 18, 3)}
    if l in caps:   # snow lying on top
        text = text.replace("</svg>", _snow_cap(*caps[l]) + "</svg>")
    return text


def decor_svg(group_, l):
    if group_ == 1:
        return items.decor_svg(l)
    if group_ == 2:
        return _canyon_decor(l)
    return _ice_decor(l)


# -------------------------------------------------------------- obstacles

# Rock colours of the meadow -> the world's rock.
ROCK_COLOURS = {
    2: {P["rock"]: "#c46a3c", P["rock_dark"]: "#7e3518",
        P["rock_light"]: "#f0a878"},
    3: {P["rock"]: "#a9cde9", P["rock_dark"]: "#5f86ad",
        P["rock_light"]: "#f2fbff"},
}


def _snow_caps(caps):
    return "".join(_snow_cap(*cap) for cap in caps)


def _cactus_clump(cx, cy, scale):
    """A barrel cactus seen from above at a slant, ribbed, with spines."""
    green, dark, light = "#5f9a3d", "#3c6a25", "#8cc25e"
    r = 15 * scale
    b = ellipse(cx + 3, cy + 4, r, r * 0.92, fill=P["shadow"], opacity=0.3)
    b += ellipse(cx, cy, r, r * 0.92, fill=green, stroke=P["outline"],
                 stroke_width=1.8)
    for k in range(8):
        a = math.pi * 2 * k / 8
        b += path("M%s %s Q%s %s %s %s" %
                  (fmt(cx), fmt(cy), fmt(cx + math.cos(a + 0.3) * r * 0.6),
                   fmt(cy + math.sin(a + 0.3) * r * 0.55),
                   fmt(cx + math.cos(a) * r * 0.95),
                   fmt(cy + math.sin(a) * r * 0.87)),
                  fill="none", stroke=dark, stroke_width=1.1, opacity=0.8)
    b += ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.45, r * 0.3, fill=light,
                 opacity=0.55)
    for k in range(8):
        a = math.pi * 2 * (k + 0.5) / 8
        x, y = cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.74
        b += path("M%s %s l%s %s M%s %s l%s %s" %
                  (fmt(x - 1.6), fmt(y), fmt(3.2), fmt(0), fmt(x), fmt(y - 1.6),
                   fmt(0), fmt(3.2)), stroke="#fff4c8", stroke_width=0.7)
    return b


def _rock_obstacle(k, theme):
    """The world's boulder (1) or rock pile (4), in its rock colours; on the
    ice with snow lying on top."""
    text = recolour(items.boulder_svg() if k == 1 else items.rock_pile_svg(4),
                    ROCK_COLOURS[theme])
    if theme == 3:
        caps = ([(22, 10, 11, 4.5)] if k == 1 else
                [(54, 42, 18, 6), (32, 22, 15, 5.5), (64, 14, 11, 4.5),
                 (30, 54, 10, 4)])
        text = text.replace("</svg>", _snow_caps(caps) + "</svg>")
    return text


def obstacle_svg(theme, k):
    """Obstacle type k (1, 4, 7 or 8) drawn for world `theme` (2 or 3)."""
    if k in (1, 4):
        return _rock_obstacle(k, theme)
    if theme == 2 and k == 7:       # a barrel cactus in flower
        b = _cactus_clump(24, 25, 1.15)
        b += items.flower_shape(20, 19, 6, "#ff7a9a", "#ffd93b")
        return svg(50, 50, b)
    if theme == 2 and k == 8:       # cacti among red rocks
        text = recolour(items.rock_pile_svg(6), ROCK_COLOURS[2])
        b = _cactus_clump(34, 34, 1.35) + _cactus_clump(68, 66, 1.1)
        b += _cactus(72, 40, 34, 12)
        b += items.flower_shape(30, 28, 6, "#ffb03b", "#ff7a9a")
        return text.replace("</svg>", b + "</svg>")
    if theme == 3 and k == 7:       # a shrub under snow
        text = recolour(svg(50, 50, items.bush_shape(24, 24, 19, 70)),
                        DECOR_COLOURS[3])
        return text.replace("</svg>", _snow_caps(
            [(20, 15, 11, 5), (31, 24, 6, 3), (15, 29, 6, 2.8)]) + "</svg>")
    if theme == 3 and k == 8:       # a fir crown under snow
        text = recolour(items.tree_svg(), DECOR_COLOURS[3])
        return text.replace("</svg>", _snow_caps(
            [(30, 28, 12, 5), (54, 22, 11, 4.5), (70, 40, 10, 4),
             (36, 58, 10, 4), (48, 42, 9, 4)]) + "</svg>")
    raise ValueError((theme, k))
