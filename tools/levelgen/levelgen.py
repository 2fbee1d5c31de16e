#!/usr/bin/env python3
"""Draft a campaign level from its plan, with the solution that proves it.

A plan (tools/levelgen/plans.py) names the level's size, scrolling kind, the
shapes its walls take, its coins, equipment, rocks and tape. The draft lays the
walls at random under the plan's seed, finds the water's route from the pump
through every coin to the final pipe (each coin off the shortest route, so the
route must detour for it), joins the equipment with a T from the route, and
writes level_<n>.xml and level_<n>.solution. levelcheck then replays the
solution through the real field; a designer looks at the picture
(scripts/level-pictures) and keeps or changes the seed.

    tools/levelgen/levelgen.py OUT_DIR LEVEL [LEVEL...]

Everything is drafted upright (the route climbs from the bottom row to the top
row) and turned for the level's scrolling kind at the end.
"""
import math
import random
import sys
from collections import deque

sys.path.insert(0, __file__.rsplit("/", 1)[0])
import plans  # noqa: E402

sys.path.insert(0, __file__.rsplit("/", 1)[0] + "/../pipetable")
import pipetable  # noqa: E402

UP, RIGHT, DOWN, LEFT = 0, 1, 2, 3
DX = [0, 1, 0, -1]
DY = [-1, 0, 1, 0]

# Open sides at angle 0 by type and part (up, right, down, left), from the
# game's table.
OPEN = pipetable.open_sides()


def opens(piece_type, part, angle, side):
    return bool(OPEN[piece_type][part][(side - angle // 90) % 4])


def one_cell_piece(sides):
    for piece_type in (5, 4, 2, 3, 1):
        for angle in (0, 90, 180, 270):
            if all(opens(piece_type, 0, angle, s) == (s in sides)
                   for s in range(4)):
                return piece_type, angle
    raise ValueError(sides)


def two_cell_piece(first_sides, second_sides, link):
    """The two-cell piece whose part 0 opens first_sides and part 1,
    lying on side `link` of part 0, opens second_sides."""
    for piece_type in (6, 8):
        for angle in (0, 90, 180, 270):
            if (angle // 90 + 1) % 4 != link:
                continue
            if all(opens(piece_type, 0, angle, s) == (s in first_sides)
                   for s in range(4)) and \
               all(opens(piece_type, 1, angle, s) == (s in second_sides)
                   for s in range(4)):
                return piece_type, angle
    return None


def side_between(a, b):
    for s in range(4):
        if (a[0] + DX[s], a[1] + DY[s]) == b:
            return s
    raise ValueError((a, b))


class Draft:
    def __init__(self, plan, seed):
        self.plan = plan
        self.rng = random.Random(seed)
        self.w, self.h = plan["across"], plan["along"]
        self.walls = set()
        self.rocks = set()
        self.blocked = set()  # pump, start, final, equipment
        self.runs = []

    def free(self, cell):
        x, y = cell
        return (0 <= x < self.w and 0 <= y < self.h and cell not in
                self.walls and cell not in self.rocks and cell not in
                self.blocked)

    # Walls -----------------------------------------------------------------

    def shape_cells(self, shape):
        r, w, h = self.rng, self.w, self.h
        # The field counts the column past its right edge as wall, and a
        # field scrolling downwards has no side walls to hide that: its
        # walls keep off the last column, where they would show a stub.
        if self.plan["kind"] == 2:
            w -= 1
        y = r.randrange(3, h - 3)
        if shape == "ledge":
            length = r.randrange((2 * w) // 3, w - 1)
            x0 = 0 if r.random() < 0.5 else w - length
            return [(x0 + i, y) for i in range(length)]
        if shape == "bar":
            length = r.randrange(2, max(3, w - 5))
            x0 = r.randrange(2, w - length - 1)
            return [(x0 + i, y) for i in range(length)]
        if shape == "pillar":
            length = r.randrange(3, min(7, h - 6))
            x = r.randrange(1, w - 1)
            return [(x, y0) for y0 in range(y, min(h - 3, y + length))]
        if shape == "block":
            bw, bh = r.choice([(2, 2), (3, 2), (2, 3), (3, 3)])
            x0 = r.randrange(1, w - bw)
            y = r.randrange(3, h - 3 - bh)
            return [(x0 + i, y + j) for i in range(bw) for j in range(bh)]
        if shape == "bend":
            arm = r.randrange(3, 6)
            leg = r.randrange(2, 4)
            x0 = r.randrange(1, w - arm - 1)
            cells = [(x0 + i, y) for i in range(arm)]
            lx = x0 if r.random() < 0.5 else x0 + arm - 1
            step = 1 if r.random() < 0.5 else -1
            cells += [(lx, y + step * j) for j in range(1, leg)]
            # A bend cut short would be a bar: drawn whole or not at all.
            return cells if all(2 < c[1] < h - 3 for c in cells) else []
        if shape == "stone":
            return [(r.randrange(0, w), y)]
        raise ValueError(shape)

    def touches_walls(self, cells):
        for (x, y) in cells:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if (x + dx, y + dy) in self.walls:
                        return True
        return False

    def lay_walls(self):
        for shape, count in self.plan["walls"]:
            laid = 0
            for _ in range(200):
                if laid == count:
                    break
                cells = self.shape_cells(shape)
                if not cells or self.touches_walls(cells) or \
                   any(c in self.blocked for c in cells):
                    continue
                self.walls.update(cells)
                laid += 1
            if laid < count:
                return False
        return True

    # Route -----------------------------------------------------------------

    def shortest(self, start, goal, avoid):
        prev = {start: None}
        todo = deque([start])
        while todo:
            cell = todo.popleft()
            if cell == goal:
                path = []
                while cell is not None:
                    path.append(cell)
                    cell = prev[cell]
                return path[::-1]
            # Among the shortest routes the one that turns most: the tape
            # brings bends as often as straights, and a route of long
            # straight runs leaves the player pressing the bends it has no
            # use for. Turning off the way in is tried first.
            came = prev[cell]
            sides = self.rng.sample(range(4), 4)
            if came is not None:
                straight = side_between(came, cell)
                sides.sort(key=lambda s: s == straight)
            for s in sides:
                nxt = (cell[0] + DX[s], cell[1] + DY[s])
                if nxt not in prev and self.free(nxt) and nxt not in avoid:
                    prev[nxt] = cell
                    todo.append(nxt)
        return None

    def draft(self):
        w, h, r = self.w, self.h, self.rng
        # The pump in the bottom corner area, the start beside it.
        px = r.randrange(0, w - 2)
        pump = [(px, h - 2), (px + 1, h - 2), (px, h - 1), (px + 1, h - 1)]
        sx = px + 2 if px + 2 < w and r.random() < 0.5 or px == 0 else px - 1
        if sx >= w:
            sx = px - 1
        self.start = (sx, h - 1)
        fx = r.randrange(0, w)
        # Where the field ends at the bottom of the screen (kind 2) its last
        # two rows lie under the tape: the route stays above them.
        top = 2 if self.plan["kind"] == 2 else 0
        self.final = (fx, top)
        self.blocked.update((x, y) for x in range(w) for y in range(top))
        self.pump = pump
        self.blocked.update(pump + [self.start, self.final])
        if not self.lay_walls():
            return None
        first = (sx, h - 2)
        last = (fx, top + 1)
        if not self.free(first) or not self.free(last):
            return None
        direct = self.shortest(first, last, set())
        if not direct:
            return None
        # Coins off the direct route: the route detours through each.
        coins = []
        near = set()
        for cell in direct:
            for dx in range(-2, 3):
                for dy in range(-2, 3):
                    near.add((cell[0] + dx, cell[1] + dy))
        candidates = [(x, y) for x in range(w) for y in range(3, h - 3)
                      if self.free((x, y)) and (x, y) not in near]
        r.shuffle(candidates)
        coins = sorted(candidates[:self.plan.get("coins", 0)],
                       key=lambda c: -c[1])
        if len(coins) < self.plan.get("coins", 0):
            return None
        route = [first]
        for goal in coins + [last]:
            leg = self.shortest(route[-1], goal, set(route[:-1]))
            if not leg:
                return None
            route += leg[1:]
        # Rocks: destructible shortcuts in the gaps beside the walls, where a
        # bomb would save a detour, then on the direct route the detours
        # leave.
        on_route = set(route)

        def beside_wall(cell):
            return any((cell[0] + DX[s], cell[1] + DY[s]) in self.walls
                       for s in range(4))

        gaps = [(x, y) for x in range(w) for y in range(3, h - 3)
                if self.free((x, y)) and (x, y) not in on_route and
                beside_wall((x, y))]
        r.shuffle(gaps)
        rock_spots = gaps + [c for c in direct if c not in on_route]
        for cell in rock_spots[:self.plan.get("rocks", 0)]:
            self.rocks.add(cell)
        self.detour = len(direct) / float(abs(first[0] - last[0]) +
                                          abs(first[1] - last[1]) + 1)
        self.route = route
        self.coins = coins
        if not self.join_equipment():
            return None
        return self

    def skip_length(self, block):
        """Cells of the shortest route from the start to the final pipe that
        keeps off `block`; 0 when none does."""
        first, last = self.route[0], self.route[-1]
        steps = {first: 1}
        todo = deque([first])
        while todo:
            cell = todo.popleft()
            if cell == last:
                return steps[cell]
            for s in range(4):
                nxt = (cell[0] + DX[s], cell[1] + DY[s])
                if nxt not in steps and nxt not in block and self.free(nxt):
                    steps[nxt] = steps[cell] + 1
                    todo.append(nxt)
        return 0

    def pump_on_route(self, piece_type):
        """Sets the pump on two cells of the route, where a route past it is
        longest: the water runs through it, and levelcheck asks that a route
        skipping the level's first pump be clearly slower."""
        on_route = set(self.route)
        best = None
        for index in range(2, len(self.route) - 3):
            a, b = self.route[index], self.route[index + 1]
            # Another pump's cells, or a cell laid next to one, stay apart:
            # each pump needs a piece of its own on either side. A coin
            # stays where a pipe is laid on it.
            if any(c in self.through_pump
                   for c in self.route[index - 1:index + 3]) or \
               a in self.coins or b in self.coins:
                continue
            across = [(1, 0), (-1, 0)] if a[0] == b[0] else [(0, 1), (0, -1)]
            for dx, dy in across:
                block = [a, b, (a[0] + dx, a[1] + dy), (b[0] + dx, b[1] + dy)]
                if not all(c in (a, b) or self.free(c) and c not in on_route
                           and c not in self.coins for c in block):
                    continue
                skip = self.skip_length(set(block))
                score = skip if skip else len(self.route) * 10
                if not best or score > best[0]:
                    best = (score, block)
        if not best:
            return False
        self.blocked.update(best[1])
        self.through_pump.update(best[1][:2])
        self.equipment.append((best[1], piece_type, None, None))
        return True

    def join_equipment(self):
        self.equipment = []  # (cells, type, branch cell, side)
        self.through_pump = set()  # route cells the pump takes
        if self.plan.get("equipment_on_route"):
            return all(self.pump_on_route(t)
                       for t in self.plan.get("equipment", []))
        on_route = set(self.route)
        kinds = list(self.plan.get("equipment", []))
        spots = list(range(2, len(self.route) - 2))
        self.rng.shuffle(spots)
        if self.plan.get("equipment_late"):
            # The T the tape brings rarely, where the tape has had time.
            spots = [i for i in spots if i >= len(self.route) // 2]
        for index in spots:
            if not kinds:
                break
            a, b, c = self.route[index - 1:index + 2]
            if side_between(a, b) != side_between(b, c):
                continue  # only a straight becomes a T
            for s in range(4):
                if s in (side_between(b, a), side_between(b, c)):
                    continue
                nx, ny = b[0] + DX[s], b[1] + DY[s]
                for ox, oy in ((0, 0), (-1, 0), (0, -1), (-1, -1)):
                    block = [(nx + ox + i, ny + oy + j) for i in (0, 1)
                             for j in (0, 1)]
                    if (nx, ny) not in block:
                        continue
                    if all(self.free(cell) and cell not in on_route and
                           cell not in self.coins for cell in block):
                        self.blocked.update(block)
                        self.equipment.append((block, kinds.pop(), b, s))
                        break
                else:
                    continue
                break
        return not kinds

    def straight_run(self):
        """The longest straight run that a route from the start to the final
        pipe at most a tenth longer than the shortest makes along any column
        (upright): levelcheck refuses a level whose route walks around its
        walls that way."""
        top = 2 if self.plan["kind"] == 2 else 0

        def open_cell(cell):
            x, y = cell
            return 0 <= x < self.w and 0 <= y < self.h and \
                cell not in self.walls and cell not in self.rocks and \
                (cell not in self.blocked or y < top and cell != self.final)

        def reach(source):
            steps = {source: 1}
            todo = deque([source])
            while todo:
                cell = todo.popleft()
                for s in range(4):
                    nxt = (cell[0] + DX[s], cell[1] + DY[s])
                    if nxt not in steps and open_cell(nxt):
                        steps[nxt] = steps[cell] + 1
                        todo.append(nxt)
            return steps

        first, last = (self.start[0], self.h - 2), (self.final[0], top + 1)
        from_first, from_last = reach(first), reach(last)
        longest = 1.1 * from_first.get(last, 0)
        most = 0
        for line in range(self.w):
            for y0 in range(self.h):
                for y1 in range(y0, self.h):
                    if not open_cell((line, y1)):
                        break
                    a, b = (line, y0), (line, y1)
                    around = [from_first[p] + from_last[q]
                              for p, q in ((a, b), (b, a))
                              if p in from_first and q in from_last]
                    run = y1 - y0 + 1
                    if around and min(around) + run - 2 <= longest:
                        most = max(most, run)
        return most

    def pump_pays(self):
        """A pump the route runs through: a route past it must be a quarter
        slower at 2 s a placement, after the 10 s the pump gives back."""
        if not self.through_pump:
            return True
        skip = self.skip_length(set(self.through_pump))
        use = len(self.route) - len(self.through_pump)
        return not skip or 2 * skip >= 1.25 * (2 * use - 10)

    def walks_around(self):
        return bool(self.walls) and self.straight_run() >= 0.75 * self.h

    def straight_share(self):
        """The share of the route's cells that take a straight."""
        _, sides = self.pieces()
        straights = sum(1 for cell in self.route
                        if sides[cell] in ({UP, DOWN}, {LEFT, RIGHT}))
        return straights / float(len(self.route))

    def merit(self):
        """Drafts whose route the tape can feed come first (at most three
        straights in five cells, as the tape brings about as many bends as
        straights), then the ones whose walls stretch the short way most."""
        return (self.straight_share() <= 0.6, self.detour)

    # Pieces ----------------------------------------------------------------

    def pieces(self):
        """Placements along the route in upright cells: (cells, sides
        each cell opens)."""
        route = [self.start] + self.route + [self.final]
        sides = {}
        for i in range(1, len(route) - 1):
            cell = route[i]
            sides[cell] = {side_between(cell, route[i - 1]),
                           side_between(cell, route[i + 1])}
        for block, _, branch, s in self.equipment:
            if branch:
                sides[branch].add(s)
        return [c for c in route[1:-1] if c not in self.through_pump], sides


def turn(cell, side, plan):
    """Upright cell and side to the level's own grid."""
    x, y = cell
    w, h, kind = plan["across"], plan["along"], plan["kind"]
    if kind == 0:
        return (x, y), side
    if kind == 2:
        return (x, h - 1 - y), {UP: DOWN, DOWN: UP}.get(side, side)
    if kind == 1:  # start on the left: upright bottom to the left
        return (h - 1 - y, x), (side + 1) % 4
    return (y, w - 1 - x), (side + 3) % 4  # kind 3: bottom to the right


def grid_size(plan):
    if plan["kind"] in (0, 2):
        return plan["across"], plan["along"]
    return plan["along"], plan["across"]


def write_level(draft, plan, number, out):
    def at(cell):
        return turn(cell, 0, plan)[0]

    route, sides = draft.pieces()
    placements = []  # (type, angle, cell, pointer offset or None)
    laid = {}  # level cell -> (type, angle, part)
    placed_by = {}  # level cell -> index of the placement laying it
    i = 0
    coin_cells = set(draft.coins)
    two_cells = 0
    # A level may keep its two-cell pieces few and to the route's second
    # half: laid in order from the start, a rare piece the tape has not yet
    # brought holds up every placement after it.
    late = plan.get("two_cell_late")
    first_two_cell = len(route) // 2 if late else 0
    while i < len(route):
        cell = route[i]
        level_sides = {turn(cell, s, plan)[1] for s in sides[cell]}
        here = at(cell)
        if plan.get("two_cell") and first_two_cell <= i + 1 < len(route) and \
           route[i + 1] in [(cell[0] + DX[s], cell[1] + DY[s])
                            for s in range(4)] and \
           cell not in coin_cells and route[i + 1] not in coin_cells and \
           len(sides[cell]) == 2 and len(sides[route[i + 1]]) == 2:
            there = at(route[i + 1])
            link = side_between(here, there)
            piece = two_cell_piece(
                level_sides,
                {turn(route[i + 1], s, plan)[1] for s in sides[route[i + 1]]},
                link)
            # A few: the tape brings them rarely.
            if piece and (plan.get("two_cell_every") or
                          two_cells < (late or 4) and
                          draft.rng.random() < 0.8):
                two_cells += 1
                offset = (25 + 10 * DX[link], 25 + 10 * DY[link])
                placements.append((piece[0], piece[1], here, offset))
                laid[here] = (piece[0], piece[1], 0)
                laid[there] = (piece[0], piece[1], 1)
                placed_by[here] = placed_by[there] = len(placements) - 1
                i += 2
                continue
        piece = one_cell_piece(level_sides)
        placements.append((piece[0], piece[1], here, None))
        laid[here] = (piece[0], piece[1], 0)
        placed_by[here] = len(placements) - 1
        i += 1

    width, height = grid_size(plan)
    cells = []

    def cell_xml(cell, content):
        cells.append((cell, content))

    def pipe(cell, piece_type, angle, part, extra=""):
        money = 0
        special = "false"
        cell_xml(cell, 'contentType="2" pipeType="%d" pipeAngle="%d" '
                 'pipePartNumber="%d" givesMoney="%d" isSpecial="%s" '
                 'isDestructible="false"%s' % (piece_type, angle, part, money,
                                               special, extra))

    def block(cells_upright, piece_type):
        level_cells = [at(c) for c in cells_upright]
        x0 = min(c[0] for c in level_cells)
        y1 = max(c[1] for c in level_cells)
        for part, (dx, dy) in enumerate(((0, 0), (0, -1), (1, -1), (1, 0))):
            pipe((x0 + dx, y1 + dy), piece_type, 0, part)

    block(draft.pump, 13)
    start_side = turn(draft.start, UP, plan)[1]
    pipe(at(draft.start), 1, ((start_side - 3) % 4) * 90, 0,
         ' isStarting="true"')
    final_side = turn(draft.final, DOWN, plan)[1]
    pipe(at(draft.final), 1, ((final_side - 3) % 4) * 90, 0,
         ' isFinal="true"')
    for cells_upright, piece_type, _, _ in draft.equipment:
        block(cells_upright, piece_type)
    for index, coin in enumerate(draft.coins):
        here = at(coin)
        piece_type, angle, part = laid[here]
        money = 5 if index % 2 == 0 else 10
        cell_xml(here, 'contentType="2" pipeType="%d" pipeAngle="%d" '
                 'pipePartNumber="%d" givesMoney="%d" isSpecial="true" '
                 'isDestructible="false"' % (piece_type, angle, part, money))
    for wall in sorted(draft.walls):
        kind = plan.get("stone_type", 7) if len(
            [1 for s in range(4) if (wall[0] + DX[s], wall[1] + DY[s]) in
             draft.walls]) == 0 else 3
        cell_xml(at(wall), 'contentType="1" obstacleType="%d" '
                 'obstacleAngle="0" obstaclePartNumber="0" givesMoney="0" '
                 'isSpecial="false" isDestructible="false"' % kind)
    for index, rock in enumerate(sorted(draft.rocks)):
        kind = 7 if index % 2 == 0 else 2
        cell_xml(at(rock), 'contentType="1" obstacleType="%d" '
                 'obstacleAngle="0" obstaclePartNumber="0" givesMoney="0" '
                 'isSpecial="false" isDestructible="true"' % kind)

    # The piece that closes the way into a pump the route runs through would
    # leave the start's network without an open end, and the field takes
    # such a piece back: the piece beyond the pump is laid first. Each move
    # shifts the placements after it, so they are found by their piece.
    piece_at = {cell: placements[index] for cell, index in placed_by.items()}
    for block, _, branch, _ in draft.equipment:
        if branch:
            continue
        k = min(draft.route.index(c) for c in block if c in draft.route)
        beyond = piece_at[at(draft.route[k + 2])]
        placements.remove(beyond)
        placements.insert(placements.index(piece_at[at(draft.route[k - 1])]),
                          beyond)

    used = {p[0] for p in placements}
    offered = used | set(plan.get("press", []))
    count = len(placements)
    three = int(math.ceil((2.6 * count + 6) / 5.0)) * 5
    two = int(math.ceil(three * 1.7 / 5.0)) * 5
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             '<level fieldWidth="%d" fieldHeight="%d" scrollingType="%d" '
             'percentOfBonusPipesOnTape="%d" timeFor2Stars="%d" '
             'timeFor3Stars="%d" stepOfWaterFlowingOut="1.0">' %
             (width, height, plan["kind"], plan.get("bonus", 0), two, three),
             '\t<availablePipes ' + ' '.join(
                 'pipe%d="%s"' % (t, "true" if t in offered else "false")
                 for t in range(1, 17)) + ' />']
    for cell, content in sorted(cells, key=lambda c: (c[0][0], c[0][1])):
        lines.append('\t<cell x="%d" y="%d" %s />' % (cell[0], cell[1],
                                                      content))
    taken = set(laid) | {c for c, _ in cells}
    spots = [(x, y) for x in range(width) for y in range(height)
             if (x, y) not in taken]
    draft.rng.shuffle(spots)
    decor = plan["decor"]
    for spot in spots[:max(4, width * height // 18)]:
        lines.append('\t<decor type="%d" x="%d" y="%d" offsetX="%d" '
                     'offsetY="%d" angle="%d" />' %
                     (draft.rng.choice(decor), spot[0], spot[1],
                      draft.rng.randrange(-10, 11),
                      draft.rng.randrange(-10, 11),
                      draft.rng.choice([-30, -15, 0, 15, 30])))
    lines.append('</level>')
    with open("%s/level_%d.xml" % (out, number), "w") as f:
        f.write("\n".join(lines) + "\n")
    with open("%s/level_%d.solution" % (out, number), "w") as f:
        f.write("# level %d: %s\n" % (number, plan["title"]))
        f.write("# %d placements, laid outwards from the start\n" % count)
        for piece_type, angle, cell, offset in placements:
            f.write("%d %d %d %d%s\n" % (
                piece_type, angle, cell[0], cell[1],
                " %d %d" % offset if offset else ""))
    return count


def main():
    out = sys.argv[1]
    for number in map(int, sys.argv[2:]):
        plan = plans.PLANS[number]
        # The draft whose walls stretch the direct route most, among the
        # first that keep the route to the planned length.
        best, kept = None, 0
        for attempt in range(6000):
            seed = plan.get("seed", 0) * 100000 + attempt
            draft = Draft(plan, seed).draft()
            if not draft:
                continue
            low, high = plan["route"]
            if not low <= len(draft.route) <= high or \
               draft.walks_around() or not draft.pump_pays():
                continue
            kept += 1
            if not best or draft.merit() > best.merit():
                best, best_seed = draft, seed
            if kept == 40:
                break
        if not best:
            print("level %d: no draft" % number)
            continue
        draft, seed = best, best_seed
        count = write_level(draft, plan, number, out)
        print("level %d: seed %d, route %d, detour %.2f, straights %.2f, "
              "%d placements" % (number, seed, len(draft.route), draft.detour,
                                 draft.straight_share(), count))


if __name__ == "__main__":
    main()
