"""The plans of the campaign levels the draft tool lays (levelgen.py).

across, along: the grid seen upright (the route climbs along); kind: the
scrolling kind; walls: (shape, runs) pairs, shapes as levelcheck names them;
route: the wanted length of the water's route; coins: coins off the direct
route; rocks: destructible rocks; equipment: equipment pipe types to join;
press: pipe types the tape offers that the route has no use for; bonus: the
percentage of bonus pieces; two_cell: two-cell pieces where the route fits
them; two_cell_late: at most that many two-cell pieces, all in the route's
second half; equipment_late: the equipment's T in the route's second half;
seed: the designer's pick among the drafts.
"""

DECOR = list(range(1, 19))


def plan(title, kind, across, along, walls, route, **more):
    entry = dict(title=title, kind=kind, across=across, along=along,
                 walls=walls, route=route, decor=DECOR, stone_type=1,
                 two_cell=True)
    entry.update(more)
    return entry


PLANS = {
    # World 1: the meadow. Walls, two-cell pieces and coins come in one by
    # one; the scrolling kinds 1 and 2 join before the world ends.
    5: plan("ledges from both sides: the first detours", 0, 12, 16,
            [("ledge", 3)], (22, 34), two_cell=False),
    8: plan("bars and pillars with a coin behind each", 0, 12, 16,
            [("bar", 2), ("pillar", 2)], (22, 36), coins=2),
    9: plan("ledges and a bend, to the right", 1, 10, 28,
            [("ledge", 3), ("bend", 1)], (30, 46), coins=2),
    10: plan("pillars and a block: the coins lie in the corridors", 0, 14, 18,
             [("pillar", 3), ("block", 1)], (24, 40), coins=2),
    13: plan("bars to climb down past, rocks in the gaps", 2, 14, 18,
             [("bar", 3), ("stone", 3)], (24, 42), coins=2, rocks=3,
             bonus=10),
    14: plan("bends that hold the coins in their pockets", 1, 11, 28,
             [("bend", 3), ("pillar", 2)], (32, 52), coins=2, rocks=2,
             bonus=10, seed=4),
    11: plan("blocks and bends: pockets to reach into", 0, 16, 20,
             [("block", 2), ("bend", 2)], (28, 44), coins=3),
    15: plan("the meadow's end: every shape the world met", 0, 16, 26,
             [("ledge", 2), ("bar", 1), ("pillar", 2), ("block", 1),
              ("stone", 3)], (44, 66), coins=4, rocks=3, bonus=10),
    # World 2: the canyon. Equipment and the press; every level joins
    # something or leaves the tape's spare pieces to the press.
    16: plan("ledges and stones around the first equipment", 0, 16, 22,
             [("ledge", 3), ("stone", 3)], (30, 46), coins=1,
             equipment=[15], equipment_on_route=True),
    17: plan("bends and stones, with spare pieces for the press", 0, 14, 22,
             [("bend", 3), ("stone", 3)], (32, 48), coins=2,
             press=[1, 2, 3, 7]),
    18: plan("pillars in the drift, from the right", 3, 11, 28,
             [("pillar", 4), ("stone", 4)], (32, 50), coins=2, rocks=2,
             bonus=10),
    19: plan("ledges and bends, to the right", 1, 11, 30,
             [("ledge", 3), ("bend", 2)], (36, 54), coins=2, equipment=[16],
             rocks=2, bonus=10),
    20: plan("blocks and stones, downwards", 2, 16, 26,
             [("block", 3), ("stone", 4)], (36, 56), coins=3, equipment=[15],
             rocks=2, press=[2], bonus=10),
    21: plan("ledges and pillars: the equipment sits behind a ledge", 0, 16,
             24, [("ledge", 3), ("pillar", 2)], (32, 52), coins=2,
             equipment=[15], rocks=2, bonus=10),
    22: plan("bars and blocks, from the right", 3, 12, 28,
             [("bar", 3), ("block", 2)], (34, 52), coins=2, press=[3],
             bonus=10),
    23: plan("blocks, pillars and stones to wind between", 1, 11, 30,
             [("block", 2), ("pillar", 3), ("stone", 3)], (36, 56), coins=3,
             equipment=[16], rocks=2, bonus=10),
    24: plan("ledges and bars, downwards", 2, 16, 26,
             [("ledge", 3), ("bar", 2)], (36, 56), coins=2, equipment=[15],
             press=[1], bonus=10),
    25: plan("bends around blocks", 0, 16, 28,
             [("bend", 3), ("block", 2)], (38, 60), coins=3, rocks=3,
             bonus=15),
    26: plan("bars and bends, to the right", 1, 12, 32,
             [("bar", 3), ("bend", 2)], (40, 60), coins=3, equipment=[17],
             rocks=2, bonus=10),
    27: plan("ledges, pillars and a block", 0, 17, 30,
             [("ledge", 3), ("pillar", 2), ("block", 1)], (40, 62), coins=3,
             equipment=[17], press=[2], bonus=10),
    28: plan("pillars and bends, from the right", 3, 12, 32,
             [("pillar", 3), ("bend", 2)], (40, 62), coins=3, equipment=[16],
             rocks=2, press=[1], bonus=10),
    29: plan("bars, pillars and stones, downwards", 2, 17, 30,
             [("bar", 3), ("pillar", 3), ("stone", 4)], (40, 64), coins=3,
             equipment=[16], rocks=3, bonus=15, seed=1),
    30: plan("the snow world's end: every shape at once", 0, 18, 34,
             [("ledge", 2), ("bar", 2), ("pillar", 2), ("block", 1),
              ("stone", 3)], (48, 74), coins=4, equipment=[15, 17], rocks=3,
             press=[3], bonus=15),
    # World 3: the snow. Longer routes with everything mixed, the press
    # and the bonuses against a tight tape.
    31: plan("ledges and bends, to the right", 1, 12, 32,
             [("ledge", 3), ("bend", 2)], (42, 64), coins=3, equipment=[15],
             rocks=2, press=[3], bonus=15),
    32: plan("ledges across the canyon, stones between", 0, 17, 30,
             [("ledge", 4), ("stone", 4)], (42, 66), coins=3, equipment=[16],
             rocks=3, press=[1], bonus=15),
    33: plan("pillars and blocks, from the right", 3, 12, 32,
             [("pillar", 3), ("block", 2)], (42, 66), coins=3, equipment=[17],
             rocks=3, press=[2], bonus=15),
    34: plan("pillars and bends, downwards", 2, 17, 30,
             [("pillar", 3), ("bend", 3)], (42, 66), coins=3, equipment=[17],
             rocks=2, bonus=15),
    35: plan("blocks and stones, coins in the shade", 0, 18, 30,
             [("block", 4), ("stone", 4)], (44, 68), coins=4, equipment=[15],
             rocks=3, press=[2], bonus=15),
    36: plan("bars and bends, to the right", 1, 12, 32,
             [("bar", 3), ("bend", 3)], (44, 68), coins=3, equipment=[16],
             rocks=2, press=[3], bonus=15),
    37: plan("ledges and blocks, downwards", 2, 18, 30,
             [("ledge", 3), ("block", 3)], (44, 70), coins=3, equipment=[17],
             rocks=3, bonus=15),
    38: plan("pillars, blocks and bends, from the right", 3, 12, 32,
             [("pillar", 3), ("block", 2), ("bend", 2)], (44, 70), coins=3,
             equipment=[15], rocks=2, press=[1], bonus=15, seed=1),
    39: plan("bends and stones", 0, 18, 32,
             [("bend", 4), ("stone", 5)], (46, 72), coins=4, equipment=[16],
             rocks=3, press=[2], bonus=15),
    40: plan("ledges, bars and stones, to the right", 1, 12, 34,
             [("ledge", 3), ("bar", 2), ("stone", 4)], (46, 72), coins=3,
             equipment=[17], rocks=3, bonus=15),
    41: plan("bars, blocks and stones, downwards", 2, 18, 32,
             [("bar", 3), ("block", 2), ("stone", 4)], (46, 72), coins=4,
             equipment=[15], rocks=3, press=[3], bonus=15, seed=1),
    42: plan("ledges, pillars and stones, from the right", 3, 12, 34,
             [("ledge", 3), ("pillar", 3), ("stone", 3)], (46, 72), coins=3,
             equipment=[16], rocks=3, press=[1], bonus=15),
    43: plan("pillars and bars", 0, 18, 34,
             [("pillar", 4), ("bar", 3)], (48, 74), coins=4, equipment=[17],
             rocks=3, press=[2], bonus=15),
    44: plan("ledges, bends and blocks, to the right", 1, 12, 34,
             [("ledge", 3), ("bend", 2), ("block", 2)], (48, 74), coins=4,
             equipment=[15], rocks=3, press=[3], bonus=15, seed=2),
    45: plan("the canyon's end: every wall shape and all three equipments", 0,
             18, 36,
             [("ledge", 2), ("bar", 2), ("pillar", 2), ("block", 2),
              ("bend", 2)], (54, 82), coins=5, equipment=[15, 16, 17],
             rocks=4, press=[3], bonus=20, equipment_on_route=True, seed=6),
}


# The later worlds are walled more densely: more runs of the same shapes,
# so the plan stays the level's own while the detours grow.
DENSITY = {1: 1.3, 2: 1.8, 3: 2.2}
for _number, _plan in PLANS.items():
    _scale = DENSITY[(_number - 1) // 15 + 1]
    _plan["walls"] = [(shape, max(count, int(round(count * _scale))))
                      for shape, count in _plan["walls"]]

# Levels whose run of early two-cell pieces left the tape full and the laying
# waiting on the press: one two-cell piece each, in the route's second half.
for _number in (13, 15, 16, 17, 18, 20, 21, 22, 24, 25, 29, 30, 32, 33, 34,
                37, 38, 39, 41, 43, 44):
    PLANS[_number]["two_cell_late"] = 1
for _number in (16, 39):
    PLANS[_number]["equipment_late"] = True
