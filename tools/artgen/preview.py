#!/usr/bin/env python3
"""Review pictures for the art: a sheet of every generated picture at real
size, and a sample field laid out by the field's own drawing rules (walls,
shadows, side walls, pipes with water at several fills).

    python3 tools/artgen/preview.py OUTDIR    # writes sheet.png, field.png
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artgen     # noqa: E402
import pipes      # noqa: E402
import walls      # noqa: E402

_counter = [0]


def embed(svg_text):
    """(width, height, inner markup with ids made unique)."""
    _counter[0] += 1
    tag = "p%d_" % _counter[0]
    m = re.match(r'<svg[^>]*width="(\d+)" height="(\d+)"[^>]*>(.*)</svg>\s*$',
                 svg_text, re.S)
    w, h, inner = int(m.group(1)), int(m.group(2)), m.group(3)
    inner = re.sub(r'id="([^"]+)"', lambda k: 'id="%s%s"' % (tag, k.group(1)),
                   inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda k: "url(#%s%s)" %
                   (tag, k.group(1)), inner)
    return w, h, inner


class Sprites:
    def __init__(self):
        self.defs = {}
        self.pics = dict(artgen.atlas_entries())
        self.pics.update(dict(artgen.decor_entries()))

    def size(self, name):
        self._use(name)
        return self.defs[name][0], self.defs[name][1]

    def _use(self, name):
        if name not in self.defs:
            w, h, inner = embed(self.pics[name])
            self.defs[name] = (w, h, '<symbol id="s_%s" viewBox="0 0 %d %d" '
                               'overflow="visible">%s</symbol>' %
                               (name, w, h, inner))

    def place(self, name, x, y, rot=0.0, mid=True, alpha=1.0):
        w, h = self.size(name)
        ox, oy = (-w / 2.0, -h / 2.0) if mid else (0, 0)
        return ('<g transform="translate(%.3f %.3f) rotate(%.3f)" '
                'opacity="%.3f"><use href="#s_%s" x="%.3f" y="%.3f" '
                'width="%d" height="%d"/></g>' %
                (x, y, rot, alpha, name, ox, oy, w, h))

    def crop(self, name, a0, b0, a1, b1, w, h, x, y, rot=0.0):
        """A cropped, sized piece with its upper-left corner at (x, y)."""
        W, H = self.size(name)
        if w == 0 or h == 0 or a1 == a0 or b1 == b0:
            return ""
        sx = -1 if w < 0 else 1
        sy = -1 if h < 0 else 1
        return ('<g transform="translate(%.3f %.3f) rotate(%.3f) scale(%d %d)">'
                '<svg width="%d" height="%d" viewBox="%.4f %.4f %.4f %.4f" '
                'preserveAspectRatio="none"><use href="#s_%s" width="%d" '
                'height="%d"/></svg></g>' %
                (x, y, rot, sx, sy, abs(w), abs(h), a0 * W, b0 * H,
                 (a1 - a0) * W, (b1 - b0) * H, name, W, H))

    def document(self, w, h, body, bg="#333"):
        return ('<svg xmlns="http://www.w3.org/2000/svg" '
                'xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" '
                'height="%d"><defs>%s</defs><rect width="100%%" height="100%%" '
                'fill="%s"/>%s</svg>' % (w, h, "".join(d[2] for d in
                                                      self.defs.values()),
                                         bg, body))


# ------------------------------------------------------------------ the field

PIPE, OBST = 2, 1


class Cell:
    def __init__(self):
        self.content = 0
        self.pipe = 0
        self.angle = 0
        self.part = 0
        self.obst = 0
        self.oangle = 0
        self.opart = 0
        self.entry = -1
        self.fill = -1.0
        self.special = False
        self.frame = 0


def game_rand(state=[1]):
    state[0] = (state[0] * 214013 + 2531011) & 0xFFFFFFFF
    return (state[0] >> 16) & 0x7FFF


class Field:
    def __init__(self, w, h, scrolling=0):
        self.w, self.h, self.scrolling = w, h, scrolling
        self.cells = [[Cell() for _ in range(h)] for _ in range(w)]
        self.origin = (0.0, 0.0)
        self.visible = 0
        self.conn = []

    def wall(self, x, y, t=3, angle=0, part=0):
        c = self.cells[x][y]
        c.content, c.obst, c.oangle, c.opart = OBST, t, angle, part

    def pipe(self, x, y, t, angle=0, part=0, entry=-1, fill=-1.0):
        c = self.cells[x][y]
        c.content, c.pipe, c.angle, c.part = PIPE, t, angle, part
        c.entry, c.fill = entry, fill

    def is_obstacle_at(self, x, y):
        if x == -1 and self.scrolling == 0:
            return True
        if x == self.w:
            return True
        if x < 0 or y < 0 or x >= self.w or y >= self.h:
            return False
        return self.cells[x][y].content == OBST

    def centre(self, x, y):
        return (self.origin[0] + 50 * x + 25, self.origin[1] + 50 * y + 25)


def side_layout(S, H):
    lay = {}
    ang = {}
    for c in range(4 * S):
        for r in range(H):
            lay[(c, r)] = 0
            ang[(c, r)] = 0
    for lo, hi in ((0, 2 * S), (2 * S, 4 * S)):
        for c in range(lo, hi):
            for r in range(H):
                if (game_rand() % 2 == 1 and c < hi - 1 and r > 0 and
                        lay[(c, r)] == 0 and lay[(c, r - 1)] == 0 and
                        lay[(c + 1, r - 1)] == 0):
                    lay[(c, r)], lay[(c, r - 1)] = 1, 2
                    lay[(c + 1, r - 1)], lay[(c + 1, r)] = 3, 4
                    ang[(c, r)] = game_rand()
                    continue
                if lay[(c, r)] == 0 and game_rand() % 2 == 1:
                    lay[(c, r)] = 10
                    ang[(c, r)] = game_rand()
    return lay, ang


def ob(n):
    return "main_elements_obstacles_obstacle3_%d" % n


class Painter:
    def __init__(self, field, sprites):
        self.f, self.s = field, sprites
        self.off = walls.offsets_table()
        self.out = []

    def piece(self, n, x, y, dx, dy, key):
        cx, cy = self.f.centre(x, y)
        ox, oy = self.off.get(key, (0.0, 0.0)) if key else (0.0, 0.0)
        mid = not 14 <= n <= 17
        self.out.append(self.s.place(ob(n), cx + dx + ox, cy + dy + oy,
                                     mid=mid))

    def nb(self, x, y):
        o = self.f.is_obstacle_at
        return dict(U=o(x, y - 1), UR=o(x + 1, y - 1), R=o(x + 1, y),
                    DR=o(x + 1, y + 1), D=o(x, y + 1), DL=o(x - 1, y + 1),
                    L=o(x - 1, y), UL=o(x - 1, y - 1))

    def has(self, x, y):
        f = self.f
        return 0 <= x < f.w and 0 <= y < f.h and f.cells[x][y].content == OBST

    JOINTS = ((5, 25, -25, ("R", "U", "UR")), (6, 25, 25, ("R", "D", "DR")),
              (7, -25, 25, ("L", "D", "DL")), (8, -25, -25, ("L", "U", "UL")))

    def joints(self, x, y, n, k):
        """The corner joints of a wall cell (every one when n is None)."""
        for piece, dx, dy, sides in self.JOINTS:
            if n is None or any(n[s] for s in sides):
                self.piece(piece, x, y, dx, dy, k + "obstacle3_%d" % piece)

    def w1(self, x, y):
        n = self.nb(x, y)
        k = "obstacles_left_"
        self.piece(2, x, y, 5, 5, k + "obstacle3_2")
        self.joints(x, y, n, k)
        if n["U"] and not (n["R"] or n["UR"]):
            self.piece(11, x, y, 25, -25, k + "obstacle3_11")
        if n["L"] and not (n["D"] or n["DL"]):
            self.piece(13, x, y, -25, 25, k + "obstacle3_13")

    def wall_cell(self, x, y, half):
        f = self.f
        M = f.w // 2
        n = self.nb(x, y)
        if half == -1:
            if self.has(x, y):
                self.w1(x, y)
            else:
                k = "obstacles_left_empty_"
                if n["U"] and n["L"]:
                    self.piece(9, x, y, -25, -25, k + "obstacle3_9")
                if n["U"] and n["R"]:
                    self.piece(5, x, y, 25, -25, k + "obstacle3_5")
                if n["D"] and n["L"]:
                    self.piece(7, x, y, -25, 25, k + "obstacle3_7")
                if n["R"] and n["D"]:
                    self.piece(6, x, y, 25, 25, k + "obstacle3_6")
                if n["U"] and n["L"]:
                    self.piece(8, x, y, -25, -25, k + "obstacle3_8")
            return
        if not self.has(x, y):
            k = "obstacles_right_empty_"
            if n["U"] and n["R"]:
                self.piece(10, x, y, 25, -25, k + "obstacle3_10")
                self.piece(5, x, y, 25, -25, k + "obstacle3_5")
            if n["R"] and n["D"]:
                self.piece(6, x, y, 25, 25, k + "obstacle3_6")
            if n["D"] and n["L"]:
                self.piece(7, x, y, -25, 25, k + "obstacle3_7")
            if n["U"] and n["L"]:
                self.piece(8, x, y, -25, -25, k + "obstacle3_8")
            return
        if x == M and self.has(M - 1, y):
            k = "obstacles_center_"
            self.piece(4, x, y, 0, 5, k + "obstacle3_4")
            self.joints(x, y, n, k)  # L is set: 7 and 8 always show
            if n["R"] and not (n["D"] or n["DR"]):
                self.piece(13, x, y, 25, 25, k + "obstacle3_13_right")
            if not (n["D"] or n["DL"]):
                self.piece(13, x, y, -25, 25, k + "obstacle3_13_left")
            return
        k = "obstacles_right_"
        self.piece(3, x, y, -5, 5, k + "obstacle3_3")
        self.joints(x, y, n, k)
        if n["U"] and not (n["L"] or n["UL"]):
            self.piece(12, x, y, -25, -25, k + "obstacle3_12")
        if n["R"] and not (n["D"] or n["DR"]):
            self.piece(13, x, y, 25, 25, k + "obstacle3_13")
        if x == M and n["DL"]:
            self.w1(M - 1, y + 1)

    def walls(self):
        f = self.f
        M = f.w // 2
        for x in range(M):
            for y in range(f.h):
                self.wall_cell(x, y, -1)
        for x in range(f.w - 1, M - 1, -1):
            for y in range(f.h):
                self.wall_cell(x, y, 1)

    def shadows(self):
        f = self.f
        M = f.w // 2
        cols = list(range(M)) + list(range(f.w - 1, M - 1, -1))
        for x in cols:
            for y in range(f.h):
                if not self.has(x, y):
                    continue
                n = self.nb(x, y)
                sx, sy = (11, 12) if x < M else (-11, 12)
                k = "shadows_left_" if x < M else "shadows_right_"
                # The four quarters of the cell's own shadow.
                for piece, dx, dy, sides in ((14, 0, -31, ("U", "UR", "R")),
                                             (15, 0, 0, ("R", "DR", "D")),
                                             (16, -31, 0, ("D", "DL", "L")),
                                             (17, -31, -31, ("U", "L", "UL"))):
                    self._sh(piece, x, y, dx, dy, sx, sy, k,
                             not any(n[s] for s in sides))
                if x < M:
                    if n["U"] and not (n["R"] or n["UR"]):
                        cx, cy = f.centre(x, y)
                        ox = self.off[k + "obstacle3_18"][0]
                        oy = self.off[k + "obstacle3_19"][1]
                        self.out.append(self.s.place(ob(18), cx + sx + ox,
                                                     cy - 25 + sy + oy))
                    self._sh(19, x, y, -25, 0, sx, sy, k,
                             n["L"] and not (n["D"] or n["DL"]))
                    self._sh(20, x, y, -25, -25, sx, sy, k,
                             n["UL"] and not (n["U"] and n["L"]))
                    c22 = n["UR"] and not (n["U"] and n["R"])
                    self._sh(22, x, y, -3 if x == M - 1 else 25, -25, sx, sy,
                             k, c22)
                    if x == M - 1:
                        self._sh(23, x, y, 24, -4, sx, sy, k, c22)
                else:
                    self._sh(18, x, y, 0, -25, sx, sy, k,
                             n["U"] and not (n["L"] or n["UL"]))
                    self._sh(19, x, y, 25, 0, sx, sy, k,
                             n["R"] and not (n["D"] or n["DR"]))
                    self._sh(20, x, y, 3 if x == M else -25, -25, sx, sy, k,
                             n["UL"] and not (n["U"] and n["L"]))
                    self._sh(22, x, y, 25, -25, sx, sy, k,
                             n["UR"] and not (n["U"] and n["R"]))
                    if x == M:
                        self._sh(21, x, y, -22, 39, 0, 0, k, n["L"])
                        self._sh(23, x, y, -32, 8, 0, 0, None,
                                 n["UL"] and not n["L"])

    def _sh(self, n, x, y, dx, dy, sx, sy, k, cond):
        if cond:
            self.piece(n, x, y, dx + sx, dy + sy,
                       (k + "obstacle3_%d" % n) if k else None)

    def side_walls(self, lay, ang):
        f = self.f
        if f.scrolling != 0:
            return
        S = 2
        for y in range(1, f.h):
            if not self.has(0, y):
                cx, cy = f.centre(-1, y)
                if self.has(0, y - 1):
                    o = self.off["shadows_left_obstacle3_22"]
                    self.out.append(self.s.place(ob(22), cx + 36 + o[0],
                                                 cy - 13 + o[1]))
                else:
                    ox = self.off["shadows_left_obstacle3_18"][0]
                    oy = self.off["shadows_left_obstacle3_19"][1]
                    self.out.append(self.s.place(ob(18), cx + 11 + ox,
                                                 cy - 13 + oy))
        k = "obstacles_left_"
        for y in range(f.h):
            for c in range(-2 * S, 0):
                self.piece(2, c, y, 5, 5, k + "obstacle3_2")
                self.joints(c, y, None, k)
                if c == -1 and y >= 1 and not self.has(0, y) and \
                        not self.has(0, y - 1):
                    self.piece(11, c, y, 25, -25, k + "obstacle3_11")
        self._side_decor(lay, ang, range(-2 * S, 0), lambda c: c + 2 * S)
        for y in range(1, f.h):
            if not self.has(f.w - 1, y):
                cx, cy = f.centre(f.w, y)
                if self.has(f.w - 1, y - 1):
                    o = self.off["shadows_right_obstacle3_20"]
                    self.out.append(self.s.place(ob(20), cx - 36 + o[0],
                                                 cy - 13 + o[1]))
                else:
                    o = self.off["shadows_right_obstacle3_18"]
                    self.out.append(self.s.place(ob(18), cx - 11 + o[0],
                                                 cy - 13 + o[1]))
        k = "obstacles_right_"
        for y in range(f.h):
            for c in range(f.w + 2 * S - 1, f.w - 1, -1):
                self.piece(3, c, y, -5, 5, k + "obstacle3_3")
                self.joints(c, y, None, k)
                if c == f.w and y >= 1 and not self.has(f.w - 1, y) and \
                        not self.has(f.w - 1, y - 1):
                    self.piece(12, c, y, -25, -25, k + "obstacle3_12")
        self._side_decor(lay, ang, range(f.w + 2 * S - 1, f.w - 1, -1),
                         lambda c: c - f.w + 2 * S)

    def _side_decor(self, lay, ang, cols, index):
        f = self.f
        for y in range(f.h):
            for c in cols:
                code = lay.get((index(c), y), 0)
                a = ang.get((index(c), y), 0)
                cx, cy = f.centre(c, y)
                if code == 1:
                    self.out.append(self.s.place(
                        "main_elements_obstacles_obstacle8_1", cx + 25,
                        cy - 25, rot=a % 360))
                elif code == 10:
                    self.out.append(self.s.place(
                        "main_elements_obstacles_obstacle7_1", cx, cy,
                        rot=a % 360))


def pipe_count(t):
    return 1 if t < 6 else (2 if t <= 12 else 4)


def edge_point(f, x, y, angle):
    cx, cy = f.centre(x, y)
    return {0: (cx + 25, cy), 90: (cx, cy + 25), 180: (cx - 25, cy),
            270: (cx, cy - 25)}[angle]


def four_centre(f, x, y, angle):
    cx, cy = f.centre(x, y)
    return {0: (cx + 25, cy - 25), 90: (cx + 25, cy + 25),
            180: (cx - 25, cy + 25), 270: (cx - 25, cy - 25)}[angle]


def open_sides(c):
    parts = pipes.OPEN_SIDES[c.pipe]
    sides = parts[c.part] if c.part < len(parts) else []
    return sorted((s + c.angle // 90) % 4 for s in sides)


def water_pieces(p, f, x, y):
    """The water of one cell, following the field's water layer."""
    c = f.cells[x][y]
    out = []
    if c.entry == -1 or c.pipe > 14:
        return out
    cap = 52.0 if c.pipe == 1 else 100.0
    if c.fill > cap:
        return out
    fr = c.fill / cap
    cx, cy = f.centre(x, y)
    e = c.entry
    name = lambda k: "main_elements_water_%d_%d" % (k, p.frame)
    W = {k: p.s.size(name(k)) for k in range(1, 8)}
    sides = open_sides(c)

    def add(k, a0, b0, a1, b1, w, h, px, py, rot=0.0):
        out.append(p.s.crop(name(k), a0, b0, a1, b1, int(w), int(h), px, py,
                            rot))

    def run(e, f_):
        W1, H1 = W[1]
        W2, H2 = W[2]
        plus = 1 if fr < 1 else 0
        if e == 0:
            add(1, 0, 0, 1, f_, W1, f_ * H1, cx - 12, cy - 25)
        elif e == 2:
            add(1, 0, 1 - f_, 1, 1, W1, f_ * H1, cx - 12,
                cy + 25 - 50 * f_ + plus)
        elif e == 1:
            add(2, 1 - f_, 0, 1, 1, f_ * W2, H2, cx + 25 - 50 * f_ + plus,
                cy - 12)
        else:
            add(2, 0, 0, f_, 1, f_ * W2, H2, cx - 25, cy - 12)

    def branch(d):
        g = fr - 0.74
        W1, H1 = W[1]
        W2, H2 = W[2]
        plus = 1 if fr < 1 else 0
        if d == 1:
            add(2, 0.74, 0, fr, 1, g * W2, H2, cx + 12, cy - 12)
        elif d == 3:
            add(2, 0, 0, g, 1, g * W2, H2, cx - 12 - 50 * g + plus, cy - 12)
        elif d == 2:
            add(1, 0, 0.74, 1, fr, W1, g * H1, cx - 12, cy + 12)
        else:
            add(1, 0, 0, 1, g, W1, g * H1, cx - 12, cy - 12 - 50 * g + plus)

    if len(sides) == 1:
        k3w, k3h = W[3]
        r = int(21 * fr)
        plus = 1 if fr < 1 else 0
        corner = {0: (cx + 12, cy - 25 + r, 180), 1: (cx + 25 - r + plus,
                                                      cy + 12, 270),
                  2: (cx - 12, cy + 25 - r + plus, 0),
                  3: (cx - 25 + r, cy - 12, 90)}[e]
        add(3, 0, 1 - fr, 1, 1, k3w, fr * k3h, corner[0], corner[1],
            corner[2])
    elif len(sides) == 2 and (sides[1] - sides[0]) % 2 == 0:
        run(e, fr)
    elif len(sides) == 2:
        p1 = fr / 0.8 if fr <= 0.66 else 1.0
        p2 = 0.61 if fr < 0.66 else 0.61 + (fr - 0.66) * 0.39 / 0.34
        other = [s for s in sides if s != e][0]
        plus = 1 if fr <= 0.66 else 0
        Wb, Hb = W[4]
        key = (e, other)
        if key == (0, 3):
            add(4, 1 - p2, 0, 1, p1, p2 * Wb, p1 * Hb, cx - 25 + (1 - p2) * Wb,
                cy - 25)
        elif key == (3, 0):
            add(4, 0, 1 - p2, p1, 1, p1 * Wb, p2 * Hb, cx - 25,
                cy - 25 + (1 - p2) * Hb)
        elif key == (0, 1):
            add(5, 0, 0, p2, p1, p2 * Wb, p1 * Hb, cx + 25 - 36, cy - 25)
        elif key == (1, 0):
            add(5, 1 - p1, 1 - p2, 1, 1, p1 * Wb, p2 * Hb,
                cx + 25 - p1 * Wb + plus, cy - 25 + (1 - p2) * Hb)
        elif key == (1, 2):
            add(6, 1 - p1, 0, 1, p2, p1 * Wb, p2 * Hb,
                cx + 25 - p1 * Wb + plus, cy + 25 - 36)
        elif key == (2, 1):
            add(6, 0, 1 - p1, p2, 1, p2 * Wb, p1 * Hb, cx + 25 - 36,
                cy + 25 - p1 * Hb + plus)
        elif key == (2, 3):
            add(7, 1 - p2, 1 - p1, 1, 1, p2 * Wb, p1 * Hb,
                cx - 25 + 36 - p2 * Wb, cy + 25 - p1 * Hb + plus)
        elif key == (3, 2):
            add(7, 0, 0, p1, p2, p1 * Wb, p2 * Hb, cx - 25, cy + 25 - 36)
    elif len(sides) == 3:
        opp = (e + 2) % 4
        if opp in sides:
            run(e, fr)
            if c.fill >= 64:
                third = [s for s in sides if s not in (e, opp)][0]
                branch(third)
        else:
            run(e, min(fr, 0.74))
            if c.fill >= 64:
                for d in ((1, 3) if e in (0, 2) else (2, 0)):
                    branch(d)
    else:
        if c.fill >= 64:
            for d in ((1, 3) if e in (0, 2) else (0, 2)):
                branch(d)
        run(e, fr)
    return out


class Preview(Painter):
    frame = 5

    def draw(self, lay, ang, decor, conns):
        f, s = self.f, self.s
        tw, th = s.size("main_elements_tiles_tile1_1")
        for r in range((f.h + 8) // (th // 50) + 1):
            for m in range((f.w + 8) // (tw // 50) + 1):
                self.out.append(s.place("main_elements_tiles_tile1_1",
                                        f.origin[0] + m * (tw // 50) * 50 - 200,
                                        f.origin[1] + r * (th // 50) * 50 - 200))
        for t, x, y, dx, dy, a in decor:
            cx, cy = f.centre(x, y)
            self.out.append(s.place("main_elements_decor_1_%d" % t, cx + dx,
                                    cy + dy, rot=a))
        for i, (x, y, sides) in enumerate(conns):
            cx, cy = f.centre(x, y)
            name = "main_elements_open_connection" + ("_glow2" if i == 0
                                                      else "")
            for side in sides:
                self.out.append(s.place(name, cx, cy, rot=side * 90))
        self.shadows()
        self.side_walls(lay, ang)
        self.walls()
        self.pipe_layer(body=True)
        for x in range(f.w):
            for y in range(f.h):
                c = f.cells[x][y]
                if c.content == OBST and c.obst != 3:
                    name = "main_elements_obstacles_obstacle%d_1" % c.obst
                    if c.obst in (4, 8):
                        if c.opart == 0:
                            px, py = four_centre(f, x, y, c.oangle)
                            self.out.append(s.place(name, px, py,
                                                    rot=c.oangle))
                    else:
                        cx, cy = f.centre(x, y)
                        self.out.append(s.place(name, cx, cy, rot=c.oangle))
        for x in range(f.w):
            for y in range(f.h):
                c = f.cells[x][y]
                if c.content == PIPE and c.pipe <= 12:
                    self.out.extend(water_pieces(self, f, x, y))
        self.pipe_layer(body=False)

    def pipe_layer(self, body):
        f, s = self.f, self.s
        for x in range(f.w):
            for y in range(f.h):
                c = f.cells[x][y]
                cx, cy = f.centre(x, y)
                if body and c.content == 0 and c.special:
                    self.out.append(s.place("main_elements_coin4", cx, cy))
                if c.content != PIPE:
                    continue
                n = pipe_count(c.pipe)
                name = "main_elements_pipes_pipe%d" % c.pipe
                if n == 1:
                    px, py = cx, cy
                elif n == 2:
                    if c.part != 0:
                        continue
                    px, py = edge_point(f, x, y, c.angle)
                else:
                    if c.part != 0 or not body:
                        continue
                    px, py = four_centre(f, x, y, c.angle)
                    if c.frame:
                        name += "_active%d" % c.frame
                if not body:
                    name += "_frame"
                self.out.append(s.place(name, px, py, rot=c.angle))


def sample_field():
    f = Field(15, 12, 0)
    f.origin = (137.0 + 200, 30.0)
    # Walls in the left half: a bar, an L, a lone block, a diagonal pair.
    for x, y in ((0, 2), (1, 2), (2, 2), (2, 3), (2, 4), (5, 1), (0, 7),
                 (1, 8), (4, 7), (4, 8), (5, 8), (5, 7), (3, 10), (3, 11)):
        f.wall(x, y)
    # Across the middle and in the right half.
    for x, y in ((6, 4), (7, 4), (8, 4), (7, 5), (12, 2), (12, 3), (10, 8), (11, 9), (13, 7), (13, 8), (14, 8),
                 (6, 10), (7, 10), (8, 11)):
        f.wall(x, y)
    f.wall(5, 1, 1)
    f.wall(4, 7, 2)
    f.wall(13, 7, 7)
    for part, (dx, dy) in enumerate(((0, 0), (0, -1), (1, -1), (1, 0))):
        f.wall(9 + dx, 2 + dy, 4, 0, part)
        f.wall(0 + dx, 11 + dy, 8, 0, part)
    # Pipes: a run with water in every state.
    f.pipe(1, 4, 5, 0, entry=3, fill=100)
    f.pipe(0, 4, 1, 180, entry=1, fill=52)   # end piece open right
    f.pipe(2, 5, 4, 90, entry=1, fill=100)   # bend up/right
    f.pipe(1, 5, 5, 0, entry=1, fill=100)
    f.pipe(0, 5, 4, 0, entry=0, fill=100)    # up/left
    f.pipe(0, 6, 4, 180, entry=1, fill=70)   # right and down
    f.pipe(3, 5, 2, 0, entry=0, fill=100)    # T up,right,down
    f.pipe(3, 6, 3, 0, entry=0, fill=80)
    f.pipe(4, 5, 5, 0, entry=3, fill=100)
    f.pipe(5, 5, 5, 0, entry=3, fill=60)
    f.pipe(6, 5, 5, 0)
    # Two-cell pieces.
    f.pipe(7, 1, 6, 0, 0, entry=2, fill=100)
    f.pipe(8, 1, 6, 0, 1, entry=3, fill=50)
    f.pipe(10, 5, 7, 0, 0, entry=0, fill=100)
    f.pipe(11, 5, 7, 0, 1, entry=2, fill=90)
    f.pipe(9, 6, 8, 0, 0)
    f.pipe(10, 6, 8, 0, 1)
    f.pipe(12, 5, 9, 0, 0, entry=0, fill=100)
    f.pipe(13, 5, 9, 0, 1, entry=3, fill=75)
    f.pipe(11, 7, 10, 90, 0, entry=1, fill=100)
    f.pipe(11, 8, 10, 90, 1, entry=0, fill=66)
    f.pipe(8, 9, 11, 0, 0)
    f.pipe(9, 9, 11, 0, 1)
    f.pipe(6, 8, 12, 0, 0)
    f.pipe(7, 8, 12, 0, 1)
    f.pipe(2, 9, 3, 0)
    f.pipe(4, 1, 2, 90, entry=2, fill=68)
    # Special pipes.
    for t, (x, y), frame in ((13, (5, 3), 0), (15, (10, 11), 1),
                             (16, (12, 11), 2), (17, (13, 3), 3)):
        for part, (dx, dy) in enumerate(((0, 0), (0, -1), (1, -1), (1, 0))):
            f.pipe(x + dx, y + dy, t, 0, part)
            f.cells[x + dx][y + dy].frame = frame
    f.cells[6][1].special = True
    f.cells[12][6].special = True
    decor = [(1, 3, 0, 5, 4, 0), (4, 7, 6, -8, 10, 30), (17, 9, 7, 0, 0, 0),
             (11, 14, 11, 0, 0, 10), (12, 0, 9, 0, 0, 0), (8, 13, 0, 8, 0, 0),
             (14, 1, 10, 0, 0, 45), (2, 14, 4, 0, 0, 0), (5, 4, 3, 10, 5, 0),
             (10, 11, 5, 0, 0, 70)]
    conns = [(6, 6, [2]), (12, 1, [3]), (9, 7, [0, 2])]
    return f, decor, conns


def render(svg_text, out_png):
    src = out_png[:-4] + ".svg"
    with open(src, "w") as fh:
        fh.write(svg_text)
    subprocess.check_call(["rsvg-convert", src, "-o", out_png])


def field_png(out):
    s = Sprites()
    f, decor, conns = sample_field()
    p = Preview(f, s)
    lay, ang = side_layout(2, f.h)
    p.draw(lay, ang, decor, conns)
    render(s.document(1424, 660, "".join(p.out)), os.path.join(out,
                                                               "field.png"))


def sheet_png(out):
    s = Sprites()
    names = list(s.pics)
    x = y = 10
    row_h = 0
    body = []
    for n in names:
        w, h = s.size(n)
        if x + w > 1590:
            x = 10
            y += row_h + 10
            row_h = 0
        body.append('<rect x="%d" y="%d" width="%d" height="%d" '
                    'fill="#8cc152"/>' % (x, y, w, h))
        body.append(s.place(n, x, y, mid=False))
        x += w + 8
        row_h = max(row_h, h)
    render(s.document(1600, y + row_h + 10, "".join(body), bg="#6a6a6a"),
           os.path.join(out, "sheet.png"))


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        sys.exit(0)
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/artpreview"
    os.makedirs(out, exist_ok=True)
    field_png(out)
    sheet_png(out)
    print("wrote", out)
