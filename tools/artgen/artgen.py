#!/usr/bin/env python3
"""Writes the field's art as SVG sources under data/.

Run by hand after changing a generator; the written files are committed and
are what the data build renders:

    python3 tools/artgen/artgen.py            # writes into the repository
    python3 tools/artgen/artgen.py --out DIR  # writes elsewhere (for review)
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import items      # noqa: E402
import pictures   # noqa: E402
import pipes      # noqa: E402
import walls      # noqa: E402
import water      # noqa: E402


def atlas_entries():
    """(id, svg text) of every picture of the game-elements atlas."""
    pre = "main_elements_"
    for t in range(1, 13):
        yield "%spipes_pipe%d" % (pre, t), pipes.pipe_svg(t)
        yield "%spipes_pipe%d_frame" % (pre, t), pipes.pipe_svg(t, rim=True)
        yield "%spipes_pipe%d_bonus" % (pre, t), pipes.pipe_svg(
            t, pal=pipes.GOLD, sparkle=True)
    for t in range(13, 18):
        yield "%spipes_pipe%d" % (pre, t), pipes.special_svg(t, 0)
    for t, frames in ((14, 1), (15, 1), (16, 2), (17, 3)):
        for f in range(1, frames + 1):
            yield ("%spipes_pipe%d_active%d" % (pre, t, f),
                   pipes.special_svg(t, f))

    obstacles = pre + "obstacles_obstacle"
    yield obstacles + "1_1", items.boulder_svg()
    yield obstacles + "2_1", items.crate_svg()
    for t in (4, 5, 6):
        yield obstacles + "%d_1" % t, items.rock_pile_svg(t)
    yield obstacles + "7_1", items.bush_svg()
    yield obstacles + "8_1", items.tree_svg()
    yield obstacles + "3_1", walls.body_svg(1)
    yield obstacles + "3_2", walls.body_svg(2)
    yield obstacles + "3_3", walls.body_svg(3)
    yield obstacles + "3_4", walls.body_svg(4)
    for n in (5, 6, 7, 8):
        yield obstacles + "3_%d" % n, walls.joint_svg(n)
    yield obstacles + "3_9", walls.crease_svg(9)
    yield obstacles + "3_10", walls.crease_svg(10)
    yield obstacles + "3_11", walls.tuft_svg(11)
    yield obstacles + "3_12", walls.tuft_svg(12)
    yield obstacles + "3_13", walls.tuft_svg(13, wide=True)
    for n in range(14, 24):
        yield obstacles + "3_%d" % n, walls.shadow_svg(n)

    for kind in range(1, 8):
        for frame in range(1, water.FRAMES + 1):
            if kind in (1, 2):
                pic = water.straight_svg(kind, frame)
            elif kind == 3:
                pic = water.end_svg(frame)
            else:
                pic = water.bend_svg(kind, frame)
            yield "%swater_%d_%d" % (pre, kind, frame), pic

    yield pre + "open_connection", items.open_connection_svg(0)
    for g in (1, 2, 3):
        yield pre + "open_connection_glow%d" % g, items.open_connection_svg(g)
    for k in (1, 2, 3, 4):
        yield pre + "coin%d" % k, items.coin_frame_svg(k)
    yield pre + "tiles_tile1_1", items.tile_svg()

    for f in range(1, water.BAND_FRAMES + 1):
        yield "main_animations_water_%d" % f, water.band_svg(f)
    for n in range(1, 10):
        yield "main_animations_explosion_%d" % n, items.explosion_svg(n)


def decor_entries():
    for l in range(1, 19):
        yield "main_elements_decor_1_%d" % l, items.decor_svg(l)


def single_pictures():
    """(path under data/pictures without .svg, svg text)."""
    yield "graphics/gui/destruction", pictures.destruction_svg()
    yield "graphics/gui/white_pixel", pictures.white_pixel_svg()
    yield "graphics/main/interface/coin", pictures.coin_svg()
    yield "graphics/main/interface/star", pictures.star_svg()
    yield "graphics/main/interface/destruction_icon", \
        pictures.destruction_icon_svg()
    yield "graphics/main/interface/completion_icon", \
        pictures.completion_icon_svg()
    yield "graphics/main/interface/pump_gutter", pictures.pump_gutter_svg()
    yield "graphics/main/interface/pump_water", pictures.pump_water_svg()
    yield "graphics/main/interface/stripe", pictures.stripe_svg()
    for p in range(1, 10):
        yield "graphics/main/backs/back%d" % p, pictures.back_svg(p)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:  # leave untouched sources alone so the build stays quiet
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "data"),
                    help="the data folder to write into")
    out = os.path.abspath(ap.parse_args().out)
    count = 0
    for name, text in atlas_entries():
        write(os.path.join(out, "atlases", "game_elements_atlas",
                           name + ".svg"), text)
        count += 1
    for name, text in decor_entries():
        write(os.path.join(out, "atlases", "decor_1_2_atlas", name + ".svg"),
              text)
        count += 1
    for name, text in single_pictures():
        write(os.path.join(out, "pictures", name + ".svg"), text)
        count += 1
    write(os.path.join(out, "files", "objects.xml"), walls.objects_xml())
    print("artgen: %d pictures and objects.xml in %s" % (count, out))


if __name__ == "__main__":
    main()
