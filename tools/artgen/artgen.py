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
import story      # noqa: E402
import themes     # noqa: E402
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
    yield obstacles + "7_1", items.small_rock_svg()
    yield obstacles + "8_1", items.tree_svg()
    # The other worlds' own rocks and plants.
    for theme in (2, 3):
        for t in (1, 4, 7, 8):
            yield ("%sobstacles_%dobstacle%d_1" % (pre, theme, t),
                   themes.obstacle_svg(theme, t))
    for j in range(1, 24):
        yield obstacles + "3_%d" % j, walls.piece_svg(j)
    # Themed walls: variant 1 is never themed.
    for theme in (2, 3):
        for j in range(2, 24):
            yield ("%sobstacles_%dobstacle3_%d" % (pre, theme, j),
                   themes.wall_piece_svg(theme, j))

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
    for theme in (1, 2, 3):
        yield pre + "tiles_tile%d_1" % theme, themes.tile_svg(theme)

    for f in range(1, water.BAND_FRAMES + 1):
        yield "main_animations_water_%d" % f, water.band_svg(f)
    for n in range(1, 10):
        yield "main_animations_explosion_%d" % n, items.explosion_svg(n)


DECOR_ATLAS = {1: "decor_1_2_atlas", 2: "decor_1_2_atlas", 3: "decor_3_4_atlas"}


def decor_entries():
    """(atlas, id, svg text) of the decor of every world."""
    for group_, atlas in DECOR_ATLAS.items():
        for l in range(1, 19):
            yield (atlas, "main_elements_decor_%d_%d" % (group_, l),
                   themes.decor_svg(group_, l))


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
        yield "graphics/main/backs/back%d" % p, story.back_svg(p)
    for p in range(1, 10):
        yield "graphics/closeups/closeup_%d" % p, story.closeup_svg(p)
        for k in range(1, story.CLOSEUP_FRAMES + 1):
            yield ("graphics/closeups/closeup_%d_%d" % (p, k),
                   story.closeup_frame_svg(p, k))
    for p in range(1, 10):
        yield "graphics/comics/pack%d" % p, story.pack_thumb_svg(p)
        yield "graphics/comics/pack%d_ahead" % p, story.pack_thumb_svg(p, True)
    for world in range(3):
        middle = 3 * world + 2
        yield ("graphics/menus/levels_board%d" % (world + 1),
               story.world_board_svg(world, middle))
        yield ("graphics/menus/levels_board%d_ahead" % (world + 1),
               story.world_board_svg(world, middle, True))
    for c in range(1, 5):
        for k in range(1, 5):
            yield ("graphics/comics/comic%d_%d" % (c, k),
                   story.comic_panel_svg(c, k))
    for k in range(1, 5):
        yield "graphics/help/help_%d" % k, story.help_svg(k)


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
    for atlas, name, text in decor_entries():
        write(os.path.join(out, "atlases", atlas, name + ".svg"), text)
        count += 1
    for name, text in single_pictures():
        write(os.path.join(out, "pictures", name + ".svg"), text)
        count += 1
    write(os.path.join(out, "files", "objects.xml"), walls.objects_xml())
    print("artgen: %d pictures and objects.xml in %s" % (count, out))


if __name__ == "__main__":
    main()
