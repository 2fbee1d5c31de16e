"""The story's pictures: Mara the water engineer, the nine pack close-ups
with their animation frames, the four comics and the help pages' pictures.

The story, told without words: the meadow village has run dry, and Mara sets
out with her pipes. When the meadow blooms, a bird brings word from the red
canyon, whose oasis is dry; when the oasis sings again, the snow village
writes that its springs have frozen. Mara brings warm water up the mountain,
the three worlds are joined by one long pipe, and everybody celebrates.

Same palette and light (upper left) as the field and the pack backgrounds.
"""

import math
import re

from svg import P, svg, rect, circle, ellipse, path, group, fmt, poly, \
    linear, star_points, Rng
from items import bush_shape, flower_shape
from pictures import WORLDS, _hill, _cloud, _tower

CLOSEUP_W, CLOSEUP_H = 800, 520
CLOSEUP_FRAMES = 8
PANEL_W, PANEL_H = 440, 300
HELP_W, HELP_H = 300, 200

SKIN, HAIR = "#f6c9a0", "#c4512b"
OVERALLS, OVERALLS_DARK = "#2f6fb8", "#214f86"
HAT, HAT_DARK = "#ffc928", "#c98a00"

# Arm angles (degrees from straight down, positive towards the outside) per
# pose: (left arm, right arm, what the right hand holds).
POSES = {
    "stand": (12, 12, "wrench"),
    "cheer": (150, 150, None),
    "wave": (15, 140, None),
    "point": (15, 95, None),
    "carry": (15, 160, "pipe"),
    "read": (55, 55, "letter"),
    "sad": (8, 8, None),
}


def mara(x, y, s=1.0, pose="stand", scarf=False, flip=False):
    """Mara standing with her feet at (x, y), about 120 * s tall."""
    la, ra, held = POSES[pose]
    b = ellipse(0, 0, 26, 5, fill=P["shadow"], opacity=0.25)
    for dx in (-9, 9):                                  # legs and boots
        b += rect(dx - 5, -38, 10, 32, fill=OVERALLS_DARK)
        b += rect(dx - 7, -9, 15, 9, rx=4, fill=P["wood_dark"],
                  stroke=P["outline"], stroke_width=1.5)
    b += rect(-20, -80, 40, 48, rx=10, fill=OVERALLS, stroke=P["outline"],
              stroke_width=2)                           # overalls
    b += rect(-11, -70, 22, 14, rx=3, fill=OVERALLS_DARK)
    b += circle(-13, -74, 2.5, fill=HAT)
    b += circle(13, -74, 2.5, fill=HAT)
    for side, ang in ((-1, la), (1, ra)):               # arms
        a = math.radians(ang)
        hx = side * (18 + 30 * math.sin(a))
        hy = -74 + 30 * math.cos(a)
        b += path("M%s -74 L%s %s" % (fmt(side * 17), fmt(hx), fmt(hy)),
                  stroke=P["outline"], stroke_width=11, stroke_linecap="round")
        b += path("M%s -74 L%s %s" % (fmt(side * 17), fmt(hx), fmt(hy)),
                  stroke="#f2f2f2", stroke_width=8, stroke_linecap="round")
        b += circle(hx, hy, 5.5, fill=SKIN, stroke=P["outline"],
                    stroke_width=1.5)
        if side == 1 and held == "wrench":
            b += path("M%s %s l10 -22" % (fmt(hx), fmt(hy)),
                      stroke=P["steel_dark"], stroke_width=5,
                      stroke_linecap="round")
            b += circle(hx + 11, hy - 24, 6, fill=P["steel"],
                        stroke=P["steel_dark"], stroke_width=2)
            b += circle(hx + 13, hy - 27, 2.5, fill=P["steel_light"])
        if side == 1 and held == "pipe":
            b += rect(hx - 45, hy - 9, 70, 14, rx=3, fill=P["copper"],
                      stroke=P["outline"], stroke_width=1.5)
            b += rect(hx - 45, hy - 6, 70, 3, fill=P["copper_lip"])
    if held == "letter":
        b += rect(-16, -66, 32, 22, rx=2, fill="#fffaf0", stroke=P["outline"],
                  stroke_width=1.5, transform="rotate(-6)")
        b += path("M-16 -66 L0 -54 L16 -66", fill="none", stroke=P["outline"],
                  stroke_width=1.2, transform="rotate(-6)")
    b += circle(0, -100, 19, fill=SKIN, stroke=P["outline"], stroke_width=2)
    b += path("M-19 -98 Q-24 -84 -16 -80 Q-20 -92 -14 -100 Z", fill=HAIR)
    b += path("M19 -98 Q24 -84 16 -80 Q20 -92 14 -100 Z", fill=HAIR)
    mouth = ("M-6 -92 Q0 -86 6 -92" if pose != "sad"
             else "M-6 -88 Q0 -93 6 -88")
    b += circle(-7, -101, 2.4, fill=P["outline"])
    b += circle(7, -101, 2.4, fill=P["outline"])
    b += circle(-12, -95, 3, fill="#ff9a8a", opacity=0.6)
    b += circle(12, -95, 3, fill="#ff9a8a", opacity=0.6)
    b += path(mouth, fill="none", stroke=P["outline"], stroke_width=2,
              stroke_linecap="round")
    if scarf:
        b += rect(-16, -84, 32, 8, rx=4, fill=P["red"], stroke=P["outline"],
                  stroke_width=1.2)
        b += rect(8, -80, 8, 18, rx=3, fill=P["red"], stroke=P["outline"],
                  stroke_width=1.2)
        b += path("M-20 -106 Q0 -134 20 -106 Z", fill=P["red"],
                  stroke=P["outline"], stroke_width=2)
        b += circle(0, -126, 5, fill="#ffffff", stroke=P["outline"],
                    stroke_width=1.2)
    else:                                               # hard hat
        b += path("M-20 -106 Q0 -132 20 -106 Z", fill=HAT,
                  stroke=P["outline"], stroke_width=2)
        b += rect(-25, -108, 50, 6, rx=3, fill=HAT, stroke=P["outline"],
                  stroke_width=1.5)
        b += path("M-10 -118 Q-4 -124 4 -124", fill="none", stroke="#fff0a0",
                  stroke_width=2.5, stroke_linecap="round")
    t = "translate(%s %s) scale(%s %s)" % (fmt(x), fmt(y),
                                          fmt(-s if flip else s), fmt(s))
    return group(b, transform=t)


def balloon(x, y, inner, r=28):
    """A thought balloon with a small picture in it (the comics have no
    words, so every language reads them)."""
    b = circle(x - r * 0.9, y + r * 1.25, r * 0.18, fill="#ffffff",
               stroke=P["outline"], stroke_width=1.5)
    b += circle(x - r * 0.55, y + r * 0.95, r * 0.28, fill="#ffffff",
                stroke=P["outline"], stroke_width=1.5)
    b += ellipse(x, y, r * 1.25, r, fill="#ffffff", stroke=P["outline"],
                 stroke_width=2)
    return b + inner


def drop(x, y, r, fill=None, face=None):
    d = ("M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Q%s %s %s %s Z" %
         (fmt(x), fmt(y - 2 * r), fmt(x + r * 0.2), fmt(y - r * 1.2),
          fmt(x + r), fmt(y), fmt(r), fmt(r), fmt(x - r), fmt(y),
          fmt(x - r * 0.2), fmt(y - r * 1.2), fmt(x), fmt(y - 2 * r)))
    b = path(d, fill=fill or P["water"], stroke=P["water_deep"],
             stroke_width=1.5)
    b += path("M%s %s q%s %s %s %s" % (fmt(x - r * 0.5), fmt(y - r * 0.1),
                                      fmt(0), fmt(-r * 0.5), fmt(r * 0.3),
                                      fmt(-r * 0.9)),
              fill="none", stroke="#ffffff", stroke_width=max(1, r * 0.2),
              stroke_linecap="round", opacity=0.8)
    if face:
        b += circle(x - r * 0.3, y + r * 0.05, r * 0.12, fill=P["outline"])
        b += circle(x + r * 0.3, y + r * 0.05, r * 0.12, fill=P["outline"])
        m = ("M%s %s q%s %s %s 0" if face == "happy" else "M%s %s q%s -%s %s 0")
        b += path(m % (fmt(x - r * 0.3), fmt(y + r * 0.4), fmt(r * 0.3),
                       fmt(r * 0.25), fmt(r * 0.6)), fill="none",
                  stroke=P["outline"], stroke_width=max(1, r * 0.12),
                  stroke_linecap="round")
    return b


def heart(x, y, r, fill=P["red"]):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" %
         (fmt(x), fmt(y + r), fmt(x - r * 1.6), fmt(y - r * 0.2),
          fmt(x - r * 0.8), fmt(y - r * 1.4), fmt(x), fmt(y - r * 0.5),
          fmt(x + r * 0.8), fmt(y - r * 1.4), fmt(x + r * 1.6),
          fmt(y - r * 0.2), fmt(x), fmt(y + r)))
    return path(d, fill=fill, stroke=P["outline"], stroke_width=1.5)


def star(x, y, r):
    return path(poly(star_points(x, y, r, r * 0.45)), fill="#ffe066",
                stroke=P["gold_outline"], stroke_width=1.5,
                stroke_linejoin="round")


def scene(w, h, world, seed, dry=False, horizon=0.62, sun=None):
    """Sky, hills and ground of a world (0 meadow, 1 canyon, 2 snow)."""
    sky0, sky1, far, near, ground = WORLDS[world]
    if dry:     # the meadow before the water came back
        sky0, sky1, far, near, ground = ("#f6c26b", "#fff0c8", "#c9b36a",
                                         "#b39a52", "#a88b4a")
    rng = Rng(seed)
    gid = "sky%d" % seed
    defs = linear(gid, [(0, sky0), (1, sky1)], 0, 0, 0, 1)
    b = rect(0, 0, w, h, fill="url(#%s)" % gid)
    sx, sy = sun if sun else (w * 0.8, h * 0.2)
    b += circle(sx, sy, h * 0.09, fill="#fff6c0", opacity=0.6)
    b += circle(sx, sy, h * 0.065, fill="#fff2a0")
    for _ in range(2 if dry else 3):
        b += _cloud(rng.uniform(0, w - 60), rng.uniform(h * 0.08, h * 0.3),
                    rng.uniform(0.5, 0.8) * h / 300)
    gy = h * horizon
    b += _hill(gy - h * 0.1, h * 0.05, 1.5, seed * 0.7, far, w, h)
    b += _hill(gy - h * 0.03, h * 0.035, 2.5, seed * 1.3, near, w, h)
    b += rect(0, gy + h * 0.04, w, h, fill=ground)
    return b, defs, gy + h * 0.04


def framed(w, h, body, defs=""):
    """A picture with a rounded cream border, as if printed on card."""
    clip = '<clipPath id="c"><rect x="8" y="8" width="%d" height="%d" ' \
           'rx="14"/></clipPath>' % (w - 16, h - 16)
    b = rect(0, 0, w, h, rx=20, fill="#fff7e6", stroke=P["outline"],
             stroke_width=3)
    b += group(body, clip_path="url(#c)")
    b += rect(8, 8, w - 16, h - 16, rx=14, fill="none", stroke=P["outline"],
              stroke_width=2.5)
    return svg(w, h, b, defs + clip)


# ------------------------------------------------------------ landmarks

def basin(cx, gy, r, world):
    """A round stone basin brimming with water."""
    stone = {0: P["stone_top"], 1: "#d08357", 2: "#a9cde9"}[world]
    b = ellipse(cx + 6, gy + 6, r * 1.1, r * 0.32, fill=P["shadow"],
                opacity=0.3)
    b += path("M%s %s V%s A%s %s 0 0 0 %s %s V%s Z" %
              (fmt(cx - r), fmt(gy - r * 0.45), fmt(gy), fmt(r), fmt(r * 0.3),
               fmt(cx + r), fmt(gy), fmt(gy - r * 0.45)),
              fill=stone, stroke=P["outline"], stroke_width=2.5)
    b += ellipse(cx, gy - r * 0.45, r, r * 0.3, fill=stone,
                 stroke=P["outline"], stroke_width=2.5)
    b += ellipse(cx, gy - r * 0.45, r * 0.85, r * 0.22, fill=P["water"])
    b += ellipse(cx - r * 0.3, gy - r * 0.5, r * 0.3, r * 0.06,
                 fill=P["water_light"])
    b += rect(cx - 8, gy - r * 0.45 - 40, 16, 40, rx=4, fill=P["copper"],
              stroke=P["outline"], stroke_width=2)
    return b


def jets(cx, top, k, height, spread=1.0):
    """Frame k of a fountain's jets rising from (cx, top)."""
    b = ""
    phase = 2 * math.pi * k / CLOSEUP_FRAMES
    for i, dx in enumerate((-60, -30, 0, 30, 60)):
        h = height * (0.75 + 0.25 * math.sin(phase + i * 1.3))
        if dx == 0:
            h *= 1.3
        d = "M%s %s q%s %s %s %s" % (fmt(cx), fmt(top), fmt(dx * 0.5 * spread),
                                     fmt(-h * 1.6), fmt(dx * spread),
                                     fmt(h * 0.05))
        b += path(d, fill="none", stroke=P["water"], stroke_width=8,
                  stroke_linecap="round", opacity=0.9)
        b += path(d, fill="none", stroke=P["water_light"], stroke_width=3,
                  stroke_linecap="round")
    rng = Rng(40 + k)
    for _ in range(14):
        a = rng.uniform(0, 2 * math.pi)
        rr = rng.uniform(20, height * 1.1)
        b += circle(cx + math.cos(a) * rr * 1.2, top - height * 0.8 +
                    math.sin(a) * rr * 0.6, rng.uniform(2, 4.5),
                    fill=P["water_light"], opacity=0.85)
    return b


def wheel(cx, cy, r, k, wood=P["wood"]):
    """A water wheel turned by k frames; an opaque disc so each frame hides
    the one under it."""
    b = circle(cx, cy, r, fill=P["wood_dark"], stroke=P["outline"],
               stroke_width=3)
    b += circle(cx, cy, r * 0.82, fill=wood)
    a0 = 360.0 / 8 / CLOSEUP_FRAMES * k
    for i in range(8):
        a = math.radians(a0 + i * 45)
        b += path("M%s %s L%s %s" % (fmt(cx), fmt(cy),
                                     fmt(cx + r * math.cos(a)),
                                     fmt(cy + r * math.sin(a))),
                  stroke=P["wood_dark"], stroke_width=6)
        px, py = cx + r * 1.02 * math.cos(a), cy + r * 1.02 * math.sin(a)
        b += rect(px - 9, py - 6, 18, 12, fill=wood, stroke=P["outline"],
                  stroke_width=1.5,
                  transform="rotate(%s %s %s)" % (fmt(math.degrees(a) + 90),
                                                  fmt(px), fmt(py)))
    b += circle(cx, cy, r * 0.16, fill=P["steel"], stroke=P["outline"],
                stroke_width=2)
    return b


def fireworks(k, spots, seed):
    b = ""
    for i, (x, y, col) in enumerate(spots):
        t = ((k + i * 3) % CLOSEUP_FRAMES) / float(CLOSEUP_FRAMES - 1)
        r = 15 + 55 * t
        op = 1.0 - 0.8 * t
        for j in range(12):
            a = 2 * math.pi * j / 12 + seed
            b += path("M%s %s L%s %s" %
                      (fmt(x + math.cos(a) * r * 0.55),
                       fmt(y + math.sin(a) * r * 0.55),
                       fmt(x + math.cos(a) * r), fmt(y + math.sin(a) * r)),
                      stroke=col, stroke_width=4, stroke_linecap="round",
                      opacity=op)
        b += circle(x, y, 6 * (1 - t) + 1, fill="#ffffff", opacity=op)
    return b


def steam(cx, cy, k):
    b = ""
    for i in range(5):
        t = ((k + i * 1.6) % CLOSEUP_FRAMES) / CLOSEUP_FRAMES
        x = cx + (i - 2) * 55 + 14 * math.sin(t * 6 + i)
        y = cy - 140 * t
        r = 14 + 22 * t
        b += circle(x, y, r, fill="#ffffff", opacity=0.75 * (1 - t))
    return b


def sprinkler_spray(cx, cy, k):
    b = ""
    a0 = math.radians(360.0 / CLOSEUP_FRAMES * k)
    for j in range(3):
        a = a0 + j * 2 * math.pi / 3
        for n in range(1, 7):
            b += circle(cx + math.cos(a - n * 0.12) * n * 28,
                        cy + math.sin(a - n * 0.12) * n * 12 - n * 6,
                        7 - n * 0.6, fill=P["water_light"],
                        stroke=P["water"], stroke_width=1)
    return b


def ripples(cx, cy, k, rx):
    b = ""
    for i in range(3):
        t = ((k + i * 2.7) % CLOSEUP_FRAMES) / CLOSEUP_FRAMES
        b += ellipse(cx, cy, rx * (0.2 + 0.8 * t), rx * 0.25 * (0.2 + 0.8 * t),
                     fill="none", stroke="#ffffff", stroke_width=2.5,
                     opacity=1 - t)
    return b


def cactus(x, y, s):
    from themes import _cactus
    return group(_cactus(0, 0, 60, 24), transform="translate(%s %s) scale(%s)"
                 % (fmt(x), fmt(y), fmt(s)))


def fir(x, y, s, snow=True):
    b = rect(-5, -20, 10, 20, fill=P["wood_dark"])
    for i, (w, yy) in enumerate(((44, -20), (36, -45), (26, -68))):
        b += path("M%d %d L0 %d L%d %d Z" % (-w, yy, yy - 40, w, yy),
                  fill="#2f7a4f", stroke="#1c4d33", stroke_width=2)
        if snow:
            b += path("M%d %d L0 %d L%d %d Q0 %d %d %d Z" %
                      (-w * 0.45, yy - 22, yy - 40, w * 0.45, yy - 22,
                       yy - 16, -w * 0.45, yy - 22), fill="#ffffff")
    return group(b, transform="translate(%s %s) scale(%s)" % (fmt(x), fmt(y),
                                                             fmt(s)))


def snowman(x, y, s, happy=True):
    b = circle(0, -28, 28, fill="#ffffff", stroke="#7f9cbf", stroke_width=2)
    b += circle(0, -72, 19, fill="#ffffff", stroke="#7f9cbf", stroke_width=2)
    b += circle(-6, -76, 2.5, fill=P["outline"])
    b += circle(6, -76, 2.5, fill=P["outline"])
    b += path("M0 -71 l14 3 l-14 3 Z", fill="#f08a24")
    b += path("M-7 -63 Q0 %d 7 -63" % (-58 if happy else -67), fill="none",
              stroke=P["outline"], stroke_width=2)
    b += rect(-20, -58, 40, 8, rx=4, fill=P["red"])
    return group(b, transform="translate(%s %s) scale(%s)" % (fmt(x), fmt(y),
                                                             fmt(s)))


def camel(x, y, s, happy=True):
    c, d = "#d9a45f", "#a8743d"
    b = ellipse(0, 0, 50, 6, fill=P["shadow"], opacity=0.25)
    for dx in (-30, -16, 18, 32):
        b += rect(dx - 4, -50, 8, 50, rx=3, fill=d, stroke=P["outline"],
                  stroke_width=1.5)
    b += path("M-44 -50 Q-40 -95 -12 -70 Q0 -100 20 -70 Q44 -80 44 -50 Z",
              fill=c, stroke=P["outline"], stroke_width=2)
    b += path("M38 -60 Q58 -70 56 -100", fill="none", stroke=P["outline"],
              stroke_width=15, stroke_linecap="round")
    b += path("M38 -60 Q58 -70 56 -100", fill="none", stroke=c,
              stroke_width=11, stroke_linecap="round")
    b += ellipse(64, -104, 16, 10, fill=c, stroke=P["outline"], stroke_width=2)
    b += circle(62, -108, 2.2, fill=P["outline"])
    b += path("M70 -99 q4 %d 8 0" % (3 if happy else -3), fill="none",
              stroke=P["outline"], stroke_width=1.5)
    return group(b, transform="translate(%s %s) scale(%s)" % (fmt(x), fmt(y),
                                                             fmt(s)))


def villager(x, y, s, shirt, cheer=True):
    a = -150 if cheer else -20
    b = rect(-10, -45, 20, 30, rx=7, fill=shirt, stroke=P["outline"],
             stroke_width=1.5)
    b += rect(-9, -16, 7, 16, fill="#5a4a3a")
    b += rect(2, -16, 7, 16, fill="#5a4a3a")
    for side in (-1, 1):
        ang = math.radians(a)
        b += path("M%d -40 l%s %s" % (side * 9, fmt(side * 16 * math.sin(-ang)),
                                      fmt(-16 * math.cos(ang) * -1)),
                  stroke=P["outline"], stroke_width=5, stroke_linecap="round")
    b += circle(0, -56, 11, fill=SKIN, stroke=P["outline"], stroke_width=1.5)
    b += path("M-4 -53 Q0 -50 4 -53", fill="none", stroke=P["outline"],
              stroke_width=1.3)
    return group(b, transform="translate(%s %s) scale(%s)" % (fmt(x), fmt(y),
                                                             fmt(s)))


def bird(x, y, s, letter=True):
    b = ellipse(0, 0, 16, 11, fill="#ffffff", stroke=P["outline"],
                stroke_width=1.5)
    b += path("M-4 -4 Q-14 -26 -24 -14 Q-14 -10 -6 2 Z", fill="#e8eef8",
              stroke=P["outline"], stroke_width=1.5)
    b += circle(13, -7, 7, fill="#ffffff", stroke=P["outline"],
                stroke_width=1.5)
    b += circle(15, -8, 1.6, fill=P["outline"])
    b += path("M19 -6 l7 2 l-7 2 Z", fill="#f08a24")
    if letter:
        b += rect(0, 8, 18, 12, rx=1, fill="#fffaf0", stroke=P["outline"],
                  stroke_width=1.2)
        b += path("M0 8 L9 15 L18 8", fill="none", stroke=P["outline"],
                  stroke_width=1)
    return group(b, transform="translate(%s %s) scale(%s)" % (fmt(x), fmt(y),
                                                             fmt(s)))


# ------------------------------------------------------------ close-ups

CLOSEUP_WORLD = {p: (p - 1) // 3 for p in range(1, 10)}


def _closeup_static(p):
    w, h = CLOSEUP_W, CLOSEUP_H
    world = CLOSEUP_WORLD[p]
    b, defs, gy = scene(w, h, world, 500 + p, sun=(120, 90))
    rng = Rng(600 + p)
    if world == 0:
        for _ in range(10):
            b += flower_shape(rng.uniform(20, w - 20), rng.uniform(gy + 30, h - 20),
                              rng.uniform(8, 12),
                              rng.choice(["#ffffff", "#ffd93b", P["red"]]),
                              "#f39c12")
    elif world == 1:
        b += cactus(90, gy + 60, 1.1) + cactus(700, gy + 90, 0.9)
    else:
        b += fir(80, gy + 40, 1.0) + fir(720, gy + 60, 0.9)
    kind = _closeup_kind(p)
    if kind in ("fountain", "well"):
        b += basin(400, gy + 120, 130 if kind == "fountain" else 90, world)
    elif kind == "wheel":
        b += rect(480, gy - 100, 160, 200, fill=P["stone_top"] if world == 0
                  else "#a9cde9", stroke=P["outline"], stroke_width=3)
        b += path("M465 %s L560 %s L655 %s Z" % (fmt(gy - 100), fmt(gy - 170),
                                                 fmt(gy - 100)),
                  fill=P["red"], stroke=P["outline"], stroke_width=3)
        b += rect(300, gy + 100, 320, 40, fill=P["water"])
        b += wheel(420, gy + 40, 95, 0)
    elif kind == "tower":
        b += _tower(400, gy + 110, 0.95, world)
    elif kind == "sprinkler":
        b += rect(390, gy + 20, 20, 70, fill=P["copper"], stroke=P["outline"],
                  stroke_width=2)
        for x in (250, 330, 470, 550):
            b += cactus(x, gy + 150, 0.7)
    elif kind == "spring":
        b += ellipse(400, gy + 120, 230, 60, fill=P["rock"],
                     stroke=P["outline"], stroke_width=3)
        b += ellipse(400, gy + 115, 200, 46, fill="#6fd0e0")
        b += snowman(640, gy + 150, 0.9)
    b += mara(150 if kind != "spring" else 180, h - 30, 1.2, "cheer",
              scarf=world == 2)
    return b, defs, gy


def _closeup_kind(p):
    return {1: "fountain", 2: "wheel", 3: "tower", 4: "sprinkler", 5: "well",
            6: "fountain", 7: "spring", 8: "wheel", 9: "tower"}[p]


def closeup_svg(p):
    """Pack p's close-up picture, 800 x 520, framed like a postcard."""
    b, defs, _ = _closeup_static(p)
    return framed(CLOSEUP_W, CLOSEUP_H, b, defs)


def closeup_frame_svg(p, k):
    """Frame k (1..8) of pack p's close-up: what moves, over the picture."""
    body = '<g clip-path="url(#c)">%s</g>' % _closeup_motion(p, k)
    clip = '<clipPath id="c"><rect x="8" y="8" width="%d" height="%d" ' \
           'rx="14"/></clipPath>' % (CLOSEUP_W - 16, CLOSEUP_H - 16)
    return svg(CLOSEUP_W, CLOSEUP_H, body, clip)


def _closeup_motion(p, k):
    _, _, gy = _closeup_static(p)
    kind = _closeup_kind(p)
    b = ""
    if kind == "fountain":
        b += jets(400, gy + 120 - 130 * 0.45 - 40, k, 70)
    elif kind == "well":
        b += ripples(400, gy + 120 - 90 * 0.45, k, 70)
        b += jets(400, gy + 120 - 90 * 0.45 - 40, k, 40, 0.6)
    elif kind == "wheel":
        b += wheel(420, gy + 40, 95, k)
        b += ripples(420, gy + 125, k, 120)
    elif kind == "tower":
        b += jets(400, gy + 110 - 330 * 0.95, k, 45, 1.2)
    elif kind == "sprinkler":
        b += sprinkler_spray(400, gy + 20, k)
    elif kind == "spring":
        b += steam(400, gy + 90, k)
        b += ripples(400, gy + 115, k, 150)
    if p % 3 == 0:  # a world's finale
        b += fireworks(k, [(200, 110, "#ff6b8a"), (630, 90, "#ffd93b"),
                           (520, 50, "#8fdcff")], p)
    return b


# ------------------------------------------------------------ comics

def _panel(world, seed, dry=False, sun=None):
    return scene(PANEL_W, PANEL_H, world, seed, dry=dry, horizon=0.6, sun=sun)


def comic_panel_svg(c, k):
    """Panel k (1..4) of comic c (1 intro, 2 to the canyon, 3 to the snow,
    4 the finale), 440 x 300."""
    seed = 700 + 10 * c + k
    w, h = PANEL_W, PANEL_H
    key = (c, k)
    if key == (1, 1):     # the meadow village has run dry
        b, defs, gy = _panel(0, seed, dry=True)
        b += _tower(300, gy + 60, 0.45, 0)
        b = b.replace(P["water"], "#c9a46a").replace(P["water_light"],
                                                     "#e0c58f")
        b += path("M110 %s q-6 -30 10 -40 q6 14 -2 24" % fmt(gy + 70),
                  fill="#b39a52", stroke=P["outline"], stroke_width=1.5)
        b += villager(120, gy + 90, 1.1, "#8cc152", cheer=False)
        b += balloon(170, 70, drop(170, 82, 14, face="sad"))
    elif key == (1, 2):   # Mara reads the plea
        b, defs, gy = _panel(0, seed, dry=True)
        b += rect(250, gy - 80, 150, 140, fill="#f1d3a8", stroke=P["outline"],
                  stroke_width=2.5)
        b += path("M235 %s L325 %s L415 %s Z" % (fmt(gy - 80), fmt(gy - 140),
                                                 fmt(gy - 80)),
                  fill=P["red"], stroke=P["outline"], stroke_width=2.5)
        b += rect(300, gy - 10, 40, 70, fill=P["wood"], stroke=P["outline"],
                  stroke_width=2)
        b += mara(170, h - 20, 1.4, "read")
        b += balloon(300, 60, drop(285, 72, 12) + path(
            "M300 70 h30 v-12", fill="none", stroke=P["copper"],
            stroke_width=7))
    elif key == (1, 3):   # she sets out with her pipes
        b, defs, gy = _panel(0, seed, dry=True)
        b += path("M0 %s Q220 %s 440 %s" % (fmt(gy + 80), fmt(gy + 40),
                                            fmt(gy + 70)), fill="none",
                  stroke="#c9b07a", stroke_width=26)
        b += mara(230, h - 25, 1.4, "carry")
        b += balloon(340, 70, star(340, 70, 16) + heart(370, 72, 8))
    elif key == (1, 4):   # the first pipe, the first drop
        b, defs, gy = _panel(0, seed)
        b += rect(200, gy + 60, 240, 22, fill=P["copper"], stroke=P["outline"],
                  stroke_width=2)
        b += rect(200, gy + 64, 240, 4, fill=P["copper_lip"])
        b += drop(195, gy + 90, 12, face="happy")
        b += mara(110, h - 20, 1.4, "stand")
        b += balloon(190, 60, path("M190 46 V66", stroke=P["red"],
                                   stroke_width=7, stroke_linecap="round") +
                     circle(190, 77, 4, fill=P["red"]))
    elif key == (2, 1):   # the meadow blooms
        b, defs, gy = _panel(0, seed)
        b += _tower(330, gy + 70, 0.5, 0)
        rng = Rng(seed)
        for _ in range(12):
            b += flower_shape(rng.uniform(10, 430), rng.uniform(gy + 30, h - 10),
                              9, rng.choice(["#ffffff", P["red"], "#ffd93b"]),
                              "#f39c12")
        b += villager(200, h - 20, 1.2, "#e2483d") + villager(60, h - 25, 1.1,
                                                               "#ffc928")
        b += mara(130, h - 15, 1.3, "cheer")
    elif key == (2, 2):   # a bird brings word from the canyon
        b, defs, gy = _panel(0, seed)
        b += bird(300, 90, 1.6)
        b += mara(140, h - 20, 1.4, "point")
        b += balloon(330, 190, cactus(330, 210, 0.45) + drop(355, 198, 8,
                                                             face="sad"))
    elif key == (2, 3):   # off to the red canyon
        b, defs, gy = _panel(1, seed)
        b += camel(230, h - 30, 1.1)
        b += mara(220, h - 95, 0.9, "wave")
        b += rect(190, h - 88, 70, 12, rx=3, fill=P["copper"],
                  stroke=P["outline"], stroke_width=1.5)
    elif key == (2, 4):   # the dry oasis
        b, defs, gy = _panel(1, seed)
        b += ellipse(300, gy + 70, 90, 22, fill="#c79a5e", stroke=P["outline"],
                     stroke_width=2)
        b += cactus(390, gy + 60, 0.8)
        b += camel(330, h - 15, 0.8, happy=False)
        b += mara(110, h - 20, 1.4, "stand")
    elif key == (3, 1):   # the oasis sings again
        b, defs, gy = _panel(1, seed)
        b += basin(280, gy + 90, 80, 1)
        b += jets(280, gy + 90 - 36 - 40, 2, 40)
        b += camel(380, h - 15, 0.7)
        b += mara(110, h - 20, 1.4, "cheer")
    elif key == (3, 2):   # a letter from the frozen north
        b, defs, gy = _panel(1, seed)
        b += bird(310, 80, 1.5)
        b += mara(130, h - 20, 1.4, "read")
        b += balloon(320, 190, snowman(300, 222, 0.45, happy=False) +
                     _ice(345, 190))
    elif key == (3, 3):   # up the snowy mountain
        b, defs, gy = _panel(2, seed)
        b += path("M0 %d L200 60 L440 %d Z" % (h, h), fill="#e8eef8",
                  stroke="#9fb8cf", stroke_width=3)
        b += fir(380, h - 20, 0.8)
        b += mara(200, h - 60, 1.2, "carry", scarf=True)
    elif key == (3, 4):   # a warm pipe for the frozen spring
        b, defs, gy = _panel(2, seed)
        b += ellipse(290, gy + 80, 110, 28, fill="#cfe6f5", stroke="#7f9cbf",
                     stroke_width=2)
        b += steam(290, gy + 60, 3).replace("opacity=\"0.", "opacity=\"0.")
        b += snowman(400, h - 15, 0.7)
        b += mara(110, h - 20, 1.4, "stand", scarf=True)
    elif key == (4, 1):   # the hot spring steams
        b, defs, gy = _panel(2, seed)
        b += ellipse(220, gy + 80, 170, 40, fill=P["rock"], stroke=P["outline"],
                     stroke_width=2)
        b += ellipse(220, gy + 76, 150, 30, fill="#6fd0e0")
        b += steam(220, gy + 60, 5)
        b += snowman(150, gy + 95, 0.55) + snowman(290, gy + 95, 0.5)
        b += mara(380, h - 20, 1.2, "cheer", scarf=True)
    elif key == (4, 2):   # one long pipe joins the three worlds
        defs = ""
        b = rect(0, 0, w, h, fill="#f3e3c3")
        for i, col in enumerate((WORLDS[0][3], WORLDS[1][3], WORLDS[2][4])):
            b += ellipse(80 + i * 140, 150 + (i % 2) * 30, 70, 55, fill=col,
                         stroke=P["outline"], stroke_width=2)
        b += cactus(220, 200, 0.5) + fir(360, 150, 0.5)
        b += flower_shape(80, 140, 14, "#ffffff", "#ffcf33")
        b += path("M60 230 C140 280 200 120 300 240 S400 120 420 60",
                  fill="none", stroke=P["outline"], stroke_width=14,
                  stroke_linecap="round")
        b += path("M60 230 C140 280 200 120 300 240 S400 120 420 60",
                  fill="none", stroke=P["copper"], stroke_width=9,
                  stroke_linecap="round")
        b += drop(420, 50, 14, face="happy")
    elif key == (4, 3):   # fireworks over the tower
        b, defs, gy = _panel(0, seed, sun=(-100, -100))
        defs = defs.replace(WORLDS[0][0], "#28346e").replace(WORLDS[0][1],
                                                             "#6a7fc9")
        b += rect(0, 0, w, h, fill="#1a2350", opacity=0.3)  # dusk
        b += _tower(220, gy + 80, 0.5, 0)
        b += fireworks(3, [(90, 70, "#ff6b8a"), (330, 60, "#ffd93b"),
                           (230, 40, "#8fdcff")], 1)
        b += villager(60, h - 20, 1.1, "#e2483d") + villager(380, h - 20, 1.1,
                                                              "#ffc928")
        b += camel(330, h - 10, 0.55)
        b += mara(170, h - 10, 1.2, "cheer")
    else:                 # (4, 4) a well-earned rest
        b, defs, gy = _panel(0, seed)
        b += rect(70, gy - 110, 14, 170, fill=P["wood_dark"])
        b += rect(350, gy - 110, 14, 170, fill=P["wood_dark"])
        b += path("M84 %s Q217 %s 350 %s" % (fmt(gy - 80), fmt(gy + 10),
                                             fmt(gy - 80)), fill="none",
                  stroke="#e8557a", stroke_width=16)
        b += group(mara(0, 0, 1.0, "stand"),
                   transform="translate(220 %s) rotate(-80)" % fmt(gy - 45))
        b += balloon(300, 70, heart(290, 70, 10) + drop(320, 80, 9,
                                                        face="happy"))
    return framed(w, h, b, defs)


def _ice(x, y):
    return path("M%d %d l6 16 l6 -16 Z M%d %d l5 12 l5 -12 Z" %
                (x, y - 10, x + 14, y - 10), fill="#cfe9fb",
                stroke="#5f9fd6", stroke_width=1.5)


# ------------------------------------------------------------ help pages

def help_svg(k):
    """The pictures of the help pages, 300 x 200: 1 take a piece from the
    tape and lay it, 2 a right click turns it, 3 the water fills every pipe
    and picks up coins, 4 the bomb and the completion piece."""
    from pipes import pipe_svg
    from pictures import coin_svg, destruction_icon_svg, completion_icon_svg
    w, h = HELP_W, HELP_H

    def inline(text, x, y, s=1.0, rot=0):
        """Another picture's drawing placed at (x, y), turned about its
        centre."""
        pw, ph = (float(v) for v in re.search(
            r'width="([\d.]+)" height="([\d.]+)"', text).groups())
        inner = text[text.index(">") + 1:text.rindex("</svg>")]
        inner = inner.replace('id="', 'id="h%d' % x).replace(
            'url(#', 'url(#h%d' % x)
        return group(inner, transform="translate(%s %s) scale(%s) "
                     "rotate(%s %s %s)" % (fmt(x), fmt(y), fmt(s), fmt(rot),
                                           fmt(pw / 2), fmt(ph / 2)))
    b = rect(0, 0, w, h, fill=P["grass"])
    b += path("M0 50.5 H300 M0 100.5 H300 M0 150.5 H300 M50.5 0 V200 "
              "M100.5 0 V200 M150.5 0 V200 M200.5 0 V200 M250.5 0 V200",
              stroke=P["grass_dark"], stroke_width=1, opacity=0.35)
    arrow = 'stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"' \
        % P["red"]
    if k == 1:
        b += rect(0, 150, 300, 50, fill=P["floor_light"])
        for i, t in enumerate((5, 4, 2, 5)):
            b += inline(pipe_svg(t), 20 + i * 65, 150, 0.9)
        b += inline(pipe_svg(4), 150, 50)
        b += '<path d="M45 150 Q60 70 145 75" %s/>' % arrow
        b += path("M145 75 l-14 -6 l2 14 Z", fill=P["red"])
    elif k == 2:
        b += inline(pipe_svg(4), 50, 75, 1.0)
        b += inline(pipe_svg(4), 225, 75, 1.0, 90)
        b += '<path d="M120 100 A40 40 0 1 1 180 100" %s/>' % arrow
        b += path("M180 100 l-2 -15 l-12 10 Z", fill=P["red"])
        b += rect(130, 130, 40, 55, rx=18, fill="#ffffff", stroke=P["outline"],
                  stroke_width=2)
        b += path("M150 130 V150 H170", fill="none", stroke=P["outline"],
                  stroke_width=2)
        b += rect(150, 131, 19, 19, fill=P["red"], opacity=0.8)
    elif k == 3:
        for x in (0, 50, 100, 150):
            b += inline(pipe_svg(5), x, 75)
        b += rect(0, 88, 175, 24, fill=P["water"])
        b += rect(0, 92, 175, 5, fill=P["water_light"], opacity=0.8)
        for x in (0, 50, 100, 150):
            b += inline(pipe_svg(5, rim=True), x, 75)
        b += inline(coin_svg(), 230, 86, 1.3)
        b += drop(175, 70, 12, face="happy")
    else:
        b += inline(destruction_icon_svg(), 30, 65, 1.4)
        b += inline(completion_icon_svg(), 200, 65, 1.4)
        for x in (135, 150, 165):
            b += circle(x, 100, 3.5, fill=P["outline"], opacity=0.5)
    return framed(w, h, b)


# ------------------------------------------------------------ pack backgrounds

def _plant(world, x, y, size, seed):
    """A plant of the world along the river: bush, cactus or snowy fir."""
    if world == 0:
        return bush_shape(x, y, size, seed)
    if world == 1:
        return cactus(x, y + size * 0.6, size / 24.0)
    return fir(x, y + size * 0.6, size / 32.0)


# How far the grid of a world's last level reaches up into its pack's
# background (the field draws the picture that much lower, with no kerb
# between): that strip of the picture is left clear, so the grid's top row
# and the final pipe standing there show whole under the scene.
FOOT_OVER_GRID = {3: 40, 6: 20, 9: 40}


def _ground_edge(y, w):
    """The stone edge the scene's ground ends in, just above the grid."""
    defs = linear("edge", [(0, P["stone_light"]), (0.5, P["stone_top"]),
                           (1, P["stone_shade"])], 0, 0, 0, 1)
    b = rect(0, y - 16, w, 16, fill="url(#edge)")
    b += rect(0, y - 18, w, 3, fill=P["outline"], opacity=0.6)
    b += rect(0, y - 3, w, 3, fill=P["outline"], opacity=0.6)
    x = 0
    rng = Rng(43)
    while x < w:
        bw = rng.uniform(60, 110)
        b += path("M%s %s V%s" % (fmt(x), fmt(y - 15), fmt(y - 3)),
                  stroke=P["stone_shade"], stroke_width=2, opacity=0.7)
        b += path("M%s %s H%s" % (fmt(x + 4), fmt(y - 14), fmt(x + bw - 4)),
                  stroke="#ffffff", stroke_width=2, opacity=0.35)
        x += bw
    return b, defs


def back_svg(p):
    """Pack p's background (1366 x 768), standing above the field and seen
    when it scrolls away for the close-up: the pack's landmark, the one the
    close-up shows, in its world; packs 3, 6, 9 end a world with stars and
    stand over the top of the grid (FOOT_OVER_GRID)."""
    body, defs = _back_scene(p)
    w, h = 1366, 768
    foot = FOOT_OVER_GRID.get(p, 0)
    if not foot:
        return svg(w, h, body, defs)
    top = h - foot
    # The whole scene a little lower in height, cut where the grid begins.
    body = group(group(body, transform="scale(1 %s)" % fmt(top / float(h))),
                 clip_path="url(#scene)")
    edge, edge_defs = _ground_edge(top, w)
    clip = '<clipPath id="scene"><rect x="0" y="0" width="%d" height="%d"/>' \
           '</clipPath>' % (w, top)
    return svg(w, h, body + edge, defs + edge_defs + clip)


def _back_scene(p):
    """(body, defs) of pack p's scene over the whole 1366 x 768."""
    world = CLOSEUP_WORLD[p]
    w, h = 1366, 768
    b, defs, gy = scene(w, h, world, 300 + p, horizon=0.66,
                        sun=(200 + 480 * ((p - 1) % 3), 140))
    # A river of the water the pipes brought, along the foot of the scene.
    river = P["water"] if world != 2 else "#8fd0f0"
    b += path("M0 660 Q340 620 683 660 T1366 650 V710 Q1020 740 683 705 "
              "T0 715 Z", fill=river)
    b += path("M0 668 Q340 628 683 668 T1366 658", fill="none",
              stroke=P["foam"], stroke_width=4, opacity=0.8)
    kind = _closeup_kind(p)
    if kind in ("fountain", "well"):
        b += basin(683, 600, 150 if kind == "fountain" else 110, world)
        b += jets(683, 600 - 150 * 0.45 - 40, 3, 80)
    elif kind == "wheel":
        wall = P["stone_top"] if world == 0 else "#a9cde9"
        b += rect(700, 330, 220, 270, fill=wall, stroke=P["outline"],
                  stroke_width=3)
        b += path("M680 330 L810 240 L940 330 Z", fill=P["red"],
                  stroke=P["outline"], stroke_width=3)
        b += wheel(640, 520, 120, 0)
    elif kind == "tower":
        b += _tower(683, 620, 1.15 if p % 3 == 0 else 0.8, world)
    elif kind == "sprinkler":
        b += rect(673, 520, 20, 90, fill=P["copper"], stroke=P["outline"],
                  stroke_width=2)
        b += sprinkler_spray(683, 520, 2)
    else:   # spring
        b += ellipse(683, 610, 260, 60, fill=P["rock"], stroke=P["outline"],
                     stroke_width=3)
        b += ellipse(683, 604, 230, 46, fill="#6fd0e0")
        b += steam(683, 590, 2)
    if p % 3 == 0:
        for i in range(12):
            a = math.radians(-90 + (i - 5.5) * 14)
            b += star(683 + 420 * math.cos(a), 330 + 260 * math.sin(a), 16)
    rng = Rng(300 + p)
    for _ in range(14):
        x = rng.uniform(20, 1346)
        if abs(x - 683) < 200:
            continue
        b += _plant(world, x, rng.uniform(600, 630), rng.uniform(18, 30),
                    int(x))
    for _ in range(18):
        x, y = rng.uniform(10, 1356), rng.uniform(720, 760)
        if world == 2:
            b += ellipse(x, y, rng.uniform(8, 14), rng.uniform(2, 4),
                         fill="#ffffff", opacity=0.8)
        else:
            b += flower_shape(x, y, rng.uniform(7, 11), rng.choice(
                ["#ffffff", "#ffd93b", P["red"], "#6b8df2"] if world == 0
                else ["#ff9ec4", "#ffd93b", "#ff7a9a"]), "#f39c12")
    return b, defs


# ------------------------------------------------------------ levels window

PACK_THUMB_W, PACK_THUMB_H = 200, 130


def _pack_thumb(p, ahead=False, prefix=""):
    """(body, defs) of pack p's picture at the origin, PACK_THUMB_W x
    PACK_THUMB_H; `prefix` keeps its ids apart from a picture it is put in."""
    b, defs, _ = _closeup_static(p)
    b += _closeup_motion(p, 3)
    scale = PACK_THUMB_W / float(CLOSEUP_W)
    inner = group(b, transform="scale(%s)" % fmt(scale))
    grey, clip = prefix + "grey", prefix + "c"
    if ahead:
        defs += ('<filter id="%s"><feColorMatrix type="saturate" '
                 'values="0.1"/></filter>' % grey)
        inner = group(inner, filter="url(#%s)" % grey, opacity=0.75)
        inner += rect(0, 0, PACK_THUMB_W, PACK_THUMB_H, fill="#ffffff",
                      opacity=0.25)
        cx, cy = PACK_THUMB_W / 2.0, PACK_THUMB_H / 2.0 + 6
        inner += path("M%s %s v-10 a12 12 0 0 1 24 0 v10" %
                      (fmt(cx - 12), fmt(cy - 8)), fill="none",
                      stroke=P["steel_dark"], stroke_width=6)
        inner += rect(cx - 19, cy - 10, 38, 30, rx=5, fill=P["gold"],
                      stroke=P["outline"], stroke_width=2)
        inner += circle(cx, cy + 3, 4, fill=P["outline"])
    defs += '<clipPath id="%s"><rect x="4" y="4" width="%d" height="%d" ' \
            'rx="10"/></clipPath>' % (clip, PACK_THUMB_W - 8, PACK_THUMB_H - 8)
    frame = rect(0, 0, PACK_THUMB_W, PACK_THUMB_H, rx=13, fill="#fff7e6",
                 stroke=P["outline"], stroke_width=2.5)
    frame += group(inner, clip_path="url(#%s)" % clip)
    frame += rect(4, 4, PACK_THUMB_W - 8, PACK_THUMB_H - 8, rx=10,
                  fill="none", stroke=P["outline"], stroke_width=1.5)
    return frame, defs


def pack_thumb_svg(p, ahead=False):
    """Pack p's picture in the levels window, 200 x 130: its close-up small,
    or, for a pack still ahead, the same in grey behind a padlock."""
    body, defs = _pack_thumb(p, ahead)
    return svg(PACK_THUMB_W, PACK_THUMB_H, body, defs)


# The level map of a world: a framed board under the levels window's
# widgets, from below the main panel's top bar to above its tabs. The
# window's own places on it, from the board's top-left corner: the story
# pictures' row centred at y 92 (x 190, 500, 810), the hint below them at
# 174, and the level tiles' rows at 262, 372 and 482 (x 180 to 820, 160
# apart, 96 px tiles), numbered along the pipe: the middle row runs from
# right to left.
BOARD_W, BOARD_H = 1000, 584
BOARD_TILE_ROWS = (262, 372, 482)
BOARD_TILE_XS = (180, 340, 500, 660, 820)
BOARD_PICTURE_Y = 92

BOARD_GROUND = [
    # ground, ground lit, path stones
    ("#7bb54e", "#9fcf7a", "#c9b795"),
    ("#c98a4f", "#e3ab6e", "#f0d2a0"),
    ("#dfe8f6", "#ffffff", "#b9c7e6"),
]


def _mesa(x, base, w, h, seed):
    """A flat-topped red rock of the canyon, lit from the upper left."""
    rng = Rng(seed)
    top = base - h
    lean = rng.uniform(8, 18)
    b = path("M%s %s L%s %s Q%s %s %s %s L%s %s L%s %s Z" %
             (fmt(x - w / 2), fmt(base), fmt(x - w / 2 + lean), fmt(top + 6),
              fmt(x - w / 2 + lean), fmt(top), fmt(x - w / 2 + lean + 8),
              fmt(top), fmt(x + w / 2 - lean), fmt(top), fmt(x + w / 2),
              fmt(base)), fill="#c4633a", stroke=P["outline"],
             stroke_width=2)
    b += path("M%s %s L%s %s L%s %s L%s %s Z" %
              (fmt(x + w * 0.1), fmt(top), fmt(x + w / 2 - lean), fmt(top),
               fmt(x + w / 2), fmt(base), fmt(x + w * 0.22), fmt(base)),
              fill="#9c4526", opacity=0.8)
    for i in range(1, 3):
        y = top + h * i / 3.0
        b += path("M%s %s L%s %s" % (fmt(x - w / 2 + lean * (1 - i / 3.0) + 4),
                                     fmt(y), fmt(x + w * 0.08), fmt(y)),
                  stroke="#e38b5c", stroke_width=3, stroke_linecap="round")
    return b


def _peak(x, base, w, h):
    """A snowy mountain, its lit side on the left."""
    b = path("M%s %s L%s %s L%s %s Z" % (fmt(x - w / 2), fmt(base), fmt(x),
                                         fmt(base - h), fmt(x + w / 2),
                                         fmt(base)),
             fill="#8ea3cf", stroke=P["outline"], stroke_width=2)
    b += path("M%s %s L%s %s L%s %s Z" % (fmt(x), fmt(base - h),
                                          fmt(x + w / 2), fmt(base),
                                          fmt(x + w * 0.12), fmt(base)),
              fill="#6f84b6")
    cap = h * 0.38
    b += path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" %
              (fmt(x - w / 2 * cap / h), fmt(base - h + cap), fmt(x),
               fmt(base - h), fmt(x + w / 2 * cap / h), fmt(base - h + cap),
               fmt(x + w * 0.08), fmt(base - h + cap * 0.75),
               fmt(x - w * 0.02), fmt(base - h + cap * 1.05),
               fmt(x - w * 0.12), fmt(base - h + cap * 0.8)),
              fill="#ffffff", stroke=P["outline"], stroke_width=1.5)
    return b


def _board_pipe(world):
    """The water's way through the levels: a pipe along each row of tiles,
    turning down at the row's end into the next, as a map's path. Its
    outline is named "level_way", so that a check can follow the tiles
    along it."""
    rows = BOARD_TILE_ROWS
    left, right = BOARD_TILE_XS[0], BOARD_TILE_XS[-1]
    d = "M%d %d H%d" % (left - 70, rows[0], right)
    d += " A55 55 0 0 1 %d %d H%d" % (right, rows[1], left)
    d += " A55 55 0 0 0 %d %d H%d" % (left, rows[2], right + 70)
    b = path(d, id_="level_way", fill="none", stroke=P["outline"],
             stroke_width=22, stroke_linejoin="round")
    b += path(d, fill="none", stroke=P["copper_dark"], stroke_width=18)
    b += path(d, fill="none", stroke=P["copper"], stroke_width=12)
    b += path(d, fill="none", stroke=P["copper_light"], stroke_width=4,
              opacity=0.8, transform="translate(0 -4)")
    # The tap the water comes from and the cap at the way's end.
    x0, x1 = left - 70, right + 70
    b += rect(x0 - 8, rows[0] - 17, 12, 34, rx=3, fill=P["copper_dark"],
              stroke=P["outline"], stroke_width=1.5)
    b += rect(x0 - 4, rows[0] - 40, 8, 24, fill=P["steel_dark"],
              stroke=P["outline"], stroke_width=1.5)
    b += circle(x0, rows[0] - 44, 12, fill="none", stroke=P["gold_dark"],
                stroke_width=6)
    b += circle(x0, rows[0] - 44, 12, fill="none", stroke=P["gold"],
                stroke_width=3)
    b += rect(x1 - 4, rows[2] - 17, 12, 34, rx=3, fill=P["copper_dark"],
              stroke=P["outline"], stroke_width=1.5)
    # Collars where the tiles' gaps show the pipe.
    for y in rows:
        for x in BOARD_TILE_XS[:-1]:
            b += rect(x + 74, y - 13, 12, 26, rx=3, fill=P["copper_dark"],
                      stroke=P["outline"], stroke_width=1.5)
    return b


def _board_scenery(world, gy):
    """What stands on the world's horizon and ground, away from the tiles."""
    rng = Rng(900 + world)
    b = ""
    if world == 0:
        for x, r in ((44, 30), (958, 26)):
            b += bush_shape(x, gy + 8, r, int(x))
        b += ellipse(90, 545, 70, 18, fill=P["water"], stroke=P["outline"],
                     stroke_width=2)
        b += ellipse(80, 540, 40, 6, fill=P["foam"], opacity=0.6)
        for _ in range(26):
            x = rng.uniform(30, 970)
            y = rng.uniform(gy + 30, 560)
            if _clear_of_tiles(x, y):
                b += flower_shape(x, y, rng.uniform(6, 9), rng.choice(
                    ["#ffffff", "#ffd93b", P["red"], "#6b8df2"]), "#f39c12")
    elif world == 1:
        for x, w, h in ((110, 170, 120), (330, 120, 80), (700, 150, 105),
                        (905, 190, 140)):
            b += _mesa(x, gy + 6, w, h, int(x))
        b += cactus(60, 560, 0.9) + cactus(950, 540, 1.0)
        b += camel(925, 330, 0.55)
        for _ in range(22):
            x, y = rng.uniform(30, 970), rng.uniform(gy + 30, 565)
            if _clear_of_tiles(x, y):
                b += ellipse(x, y, rng.uniform(5, 10), rng.uniform(2, 4),
                             fill="#a8743d", opacity=0.7)
    else:
        for x, w, h in ((90, 230, 150), (260, 200, 110), (760, 220, 130),
                        (930, 260, 170)):
            b += _peak(x, gy + 6, w, h)
        for x, y, s in ((40, 330, 0.7), (965, 350, 0.75), (55, 565, 0.8),
                        (945, 565, 0.7)):
            b += fir(x, y, s)
        b += snowman(925, 470, 0.6)
        for _ in range(30):
            x, y = rng.uniform(20, 980), rng.uniform(20, 560)
            b += circle(x, y, rng.uniform(1.5, 3), fill="#ffffff",
                        opacity=0.85)
    return b


def _clear_of_tiles(x, y):
    """Away from the tiles and their stars, the pipe and the hint."""
    if 150 <= y <= 200:
        return False
    for row in BOARD_TILE_ROWS:
        if abs(y - row) < 70 and BOARD_TILE_XS[0] - 70 < x < \
                BOARD_TILE_XS[-1] + 70:
            return False
    return True


def world_board_svg(world, p, ahead=False):
    """World `world`'s level map (BOARD_W x BOARD_H) with pack p's picture
    (reached, or still ahead) in the middle of its picture row."""
    w, h = BOARD_W, BOARD_H
    body, defs, gy = scene(w, h, world, 950 + world, horizon=0.4,
                           sun=(120 if world != 1 else 860, 60))
    ground, lit, stones = BOARD_GROUND[world]
    body += rect(0, gy + 20, w, h, fill=ground)
    body += path("M0 %s Q250 %s 500 %s T1000 %s V%d H0 Z" %
                 (fmt(gy + 40), fmt(gy + 20), fmt(gy + 44), fmt(gy + 30), h),
                 fill=lit, opacity=0.35)
    body += _board_scenery(world, gy)
    # The hint's ribbon, so its white words read on any sky.
    body += rect(260, 162, 480, 26, rx=13, fill=P["outline"], opacity=0.45)
    body += _board_pipe(world)
    thumb, thumb_defs = _pack_thumb(p, ahead, prefix="pack_")
    body += group(thumb, transform="translate(%s %s)" %
                  (fmt(w / 2.0 - PACK_THUMB_W / 2.0),
                   fmt(BOARD_PICTURE_Y - PACK_THUMB_H / 2.0)))
    # A wooden frame round the map, lit from the upper left.
    clip = '<clipPath id="board_clip"><rect x="10" y="10" width="%d" ' \
           'height="%d" rx="16"/></clipPath>' % (w - 20, h - 20)
    frame = linear("board_wood", [(0, P["wood_light"]), (0.5, P["wood"]),
                                  (1, P["wood_dark"])], 0, 0, 1, 1)
    out = rect(0, 0, w, h, rx=24, fill="url(#board_wood)",
               stroke=P["outline"], stroke_width=3)
    out += group(body, clip_path="url(#board_clip)")
    out += rect(10, 10, w - 20, h - 20, rx=16, fill="none",
                stroke=P["outline"], stroke_width=2.5)
    out += rect(4, 4, w - 8, h - 8, rx=21, fill="none",
                stroke=P["wood_light"], stroke_width=1.5, opacity=0.7)
    return svg(w, h, out, defs + thumb_defs + clip + frame)
