"""Small helpers shared by the art generators: the palette and SVG markup."""

import math

# One palette for the whole field. Light comes from the upper left.
P = {
    "outline": "#4a2a14",
    "copper": "#dd7f34",
    "copper_dark": "#a9531f",
    "copper_light": "#f9b76c",
    "copper_lip": "#ffd59a",
    "copper_inner": "#8c4319",
    "floor": "#3b2417",
    "floor_light": "#57372a",
    "gold": "#ffc928",
    "gold_dark": "#c98a00",
    "gold_light": "#fff0a0",
    "gold_outline": "#7a4b00",
    "water_deep": "#1877cf",
    "water": "#2fa3ee",
    "water_light": "#8fdcff",
    "foam": "#e9f8ff",
    "grass": "#8cc152",
    "grass_light": "#9fd061",
    "grass_dark": "#6fa33a",
    "grass_blade": "#b5dd78",
    "stone_top": "#c9b795",
    "stone_top_dark": "#b29f7c",
    "stone_light": "#e6d8b8",
    "stone_shade": "#8f7b5a",
    "shadow": "#1f3a10",
    "steel": "#7f93a8",
    "steel_dark": "#55667a",
    "steel_light": "#b9c8d8",
    "wood": "#b9793c",
    "wood_dark": "#7e4d22",
    "wood_light": "#dda466",
    "leaf": "#4f9a2f",
    "leaf_dark": "#2f6b1c",
    "leaf_light": "#7cc24a",
    "rock": "#9aa0a6",
    "rock_dark": "#676d74",
    "rock_light": "#c9ced3",
    "red": "#e2483d",
    "red_dark": "#a3261d",
    "white": "#ffffff",
}


def fmt(v):
    """Numbers without noise: 12, 12.5, 0.333."""
    if isinstance(v, float):
        s = "%.3f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">%s%s</svg>\n' % (w, h, w, h, d, body))


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


def rect(x, y, w, h, rx=0, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h,
                                rx=rx if rx else None, **kw)


def circle(cx, cy, r, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def group(body, **kw):
    return "<g %s>%s</g>" % (attrs(**kw), body)


def poly(points):
    return "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y)))
                           for x, y in points) + " Z"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' %
                (fmt(o), c, ' stop-opacity="%s"' % fmt(a) if a is not None
                 else "") for o, c, a in _stops(stops))
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient>' % (id_, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))


def linear_abs(id_, stops, x1, y1, x2, y2):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' %
                (fmt(o), c, ' stop-opacity="%s"' % fmt(a) if a is not None
                 else "") for o, c, a in _stops(stops))
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" '
            'y1="%s" x2="%s" y2="%s">%s</linearGradient>' %
            (id_, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' %
                (fmt(o), c, ' stop-opacity="%s"' % fmt(a) if a is not None
                 else "") for o, c, a in _stops(stops))
    f = ""
    if fx is not None:
        f = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s'
            '</radialGradient>' % (id_, fmt(cx), fmt(cy), fmt(r), f, s))


def radial_abs(id_, stops, cx, cy, r):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' %
                (fmt(o), c, ' stop-opacity="%s"' % fmt(a) if a is not None
                 else "") for o, c, a in _stops(stops))
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" '
            'cy="%s" r="%s">%s</radialGradient>' %
            (id_, fmt(cx), fmt(cy), fmt(r), s))


def _stops(stops):
    for st in stops:
        if len(st) == 2:
            yield float(st[0]), st[1], None
        else:
            yield float(st[0]), st[1], float(st[2])


class Rng:
    """A tiny deterministic generator so the art comes out the same on every run."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / float(0x7FFFFFFF)

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def choice(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]
