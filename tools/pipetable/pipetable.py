#!/usr/bin/env python3
"""The open sides of the twelve pipe types, read from the game's own table.

src/game/field/pipe_open_sides.inc is the one copy: the game compiles it into
pipe_kinds.cpp, and the art generator (tools/artgen) and the level generator
(tools/levelgen) import this module to read it, so a pipe drawn, a pipe
drafted and a pipe played always open the same sides.

Run on its own, it prints every tool's table in one form (type, part, then
the four sides up, right, down, left as 0 or 1), which the game's tests
compare with the compiled table:

    python3 tools/pipetable/pipetable.py
"""

import os
import re
import sys

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                     "src", "game", "field", "pipe_open_sides.inc")

_ROW = re.compile(r"^\{\{([01, ]+)\},\s*\{([01, ]+)\}\},")


def open_sides():
    """{type: (part 0, part 1)}, each part a tuple of four 0/1 flags by side
    (up, right, down, left); part 1 is all 0 for the one-cell types."""
    rows = []
    with open(TABLE) as f:
        for line in f:
            match = _ROW.match(line.strip())
            if match:
                rows.append(tuple(tuple(int(v) for v in part.split(","))
                                  for part in match.groups()))
    if len(rows) != 12 or any(len(p) != 4 for row in rows for p in row):
        raise ValueError("%s: expected 12 rows of two parts of four sides"
                         % TABLE)
    return {t: row for t, row in enumerate(rows, start=1)}


def _print_table(name, table):
    """table: {type: [part 0 flags, part 1 flags...]} as a tool keeps it."""
    for t in sorted(table):
        for part, flags in enumerate(table[t]):
            print(name, t, part, *(int(v) for v in flags))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, os.path.join(here, "..", "artgen"))
    sys.path.insert(0, os.path.join(here, "..", "levelgen"))
    import levelgen  # noqa: E402
    import pipes  # noqa: E402

    _print_table("artgen", {t: [[int(s in sides) for s in range(4)]
                                for sides in parts]
                            for t, parts in pipes.OPEN_SIDES.items()})
    _print_table("levelgen", levelgen.OPEN)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        print(__doc__.strip())
        sys.exit(0 if sys.argv[1] in ("-h", "--help") else 2)
    main()
