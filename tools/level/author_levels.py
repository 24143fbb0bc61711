#!/usr/bin/env python3
"""Writes assets/config/levels.csv from the level designs below.

Boards are drawn top row first, '#' a tile and '.' an empty cell, or built from a few figures
(frames, diamonds, discs, crosses...). The table keeps the game's CSV convention: column names,
column types, then one row per level with ids from 0. Run from the repository root, then check
the result with `pairpath-level validate` and `pairpath-level simulate`.
"""

import math
import sys

MAX_W, MAX_H = 10, 16


class Board:
    def __init__(self, w, h, fill=False):
        assert 1 <= w <= MAX_W and 1 <= h <= MAX_H, (w, h)
        self.w, self.h = w, h
        self.cells = [[fill] * h for _ in range(w)]  # [x][y], y from the bottom

    def set(self, x, y, v=True):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.cells[x][y] = v

    def get(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h and self.cells[x][y]

    def count(self):
        return sum(sum(1 for c in col if c) for col in self.cells)

    def text(self):
        body = "".join("1" if self.cells[x][y] else "0" for x in range(self.w) for y in range(self.h))
        return f"{self.w}x{self.h}:{body}"

    def evened(self):
        """Even tile count: toggles a cell on the middle column (keeps a left-right mirror)."""
        if self.count() % 2 == 0:
            return self
        cx = self.w // 2
        order = sorted(range(self.h), key=lambda y: abs(y - (self.h - 1) / 2))
        for y in order:
            if self.cells[cx][y]:
                self.cells[cx][y] = False
                return self
        self.cells[cx][order[0]] = True
        return self


def art(*rows):
    h, w = len(rows), len(rows[0])
    b = Board(w, h)
    for r, line in enumerate(rows):
        assert len(line) == w, (rows, line)
        for x, ch in enumerate(line):
            b.set(x, h - 1 - r, ch == "#")
    return b


def shape(w, h, inside):
    b = Board(w, h)
    for x in range(w):
        for y in range(h):
            b.set(x, y, bool(inside(x, y)))
    return b


def full(w, h):
    return Board(w, h, True)


def frame(w, h, t=1):
    return shape(w, h, lambda x, y: min(x, y, w - 1 - x, h - 1 - y) < t)


def rings(w, h, gap=1):
    # Alternating bands from the edge inwards: band 0 tiles, band 1 empty, ...
    return shape(w, h, lambda x, y: (min(x, y, w - 1 - x, h - 1 - y) // gap) % 2 == 0)


def holed(w, h, hw, hh):
    x0, y0 = (w - hw) // 2, (h - hh) // 2
    return shape(w, h, lambda x, y: not (x0 <= x < x0 + hw and y0 <= y < y0 + hh))


def diamond(w, h, hollow=0.0):
    cx, cy = (w - 1) / 2, (h - 1) / 2
    a, b = w / 2, h / 2

    def inside(x, y):
        d = abs(x - cx) / a + abs(y - cy) / b
        return hollow <= d <= 1.0

    return shape(w, h, inside)


def disc(w, h, hollow=0.0):
    cx, cy = (w - 1) / 2, (h - 1) / 2
    a, b = w / 2, h / 2

    def inside(x, y):
        d = math.hypot((x - cx) / a, (y - cy) / b)
        return hollow <= d <= 1.02

    return shape(w, h, inside)


def cross(w, h, arm):
    x0, y0 = (w - arm) // 2, (h - arm) // 2
    return shape(w, h, lambda x, y: x0 <= x < x0 + arm or y0 <= y < y0 + arm)


def saltire(w, h, t=1.0):
    # Both diagonals, t cells thick.
    def inside(x, y):
        u = (x + 0.5) / w
        v = (y + 0.5) / h
        return abs(u - v) * max(w, h) < t or abs(u + v - 1) * max(w, h) < t

    return shape(w, h, inside)


def checker(w, h, phase=0):
    return shape(w, h, lambda x, y: (x + y + phase) % 2 == 0)


def columns(w, h, pattern):
    return shape(w, h, lambda x, y: pattern[x % len(pattern)] == "#")


def bands(w, h, pattern):
    return shape(w, h, lambda x, y: pattern[y % len(pattern)] == "#")


def hourglass(w, h):
    cy = (h - 1) / 2

    def inside(x, y):
        half = abs(y - cy) / (h / 2) * (w / 2) + 0.75
        return abs(x - (w - 1) / 2) <= half

    return shape(w, h, inside)


def pyramid(w, h):
    return shape(w, h, lambda x, y: abs(x - (w - 1) / 2) <= (h - 1 - y) * (w / 2) / h + 0.5)


def stairs(w, h, step):
    return shape(w, h, lambda x, y: y < (x // step + 1) * step * h / w + 0.01)


def islands(w, h, iw, ih):
    # Blocks of iw x ih tiles with one empty lane between them.
    return shape(w, h, lambda x, y: x % (iw + 1) < iw and y % (ih + 1) < ih)


def union(*boards):
    b = Board(boards[0].w, boards[0].h)
    for o in boards:
        for x in range(b.w):
            for y in range(b.h):
                if o.get(x, y):
                    b.set(x, y)
    return b


def minus(a, *others):
    b = Board(a.w, a.h)
    for x in range(a.w):
        for y in range(a.h):
            b.set(x, y, a.get(x, y) and not any(o.get(x, y) for o in others))
    return b


# ---------------------------------------------------------------------------------------------
# Drawn boards.

HEART = art(
    ".##..##.",
    "########",
    "########",
    "########",
    ".######.",
    "..####..",
    "...##...",
)
ARROW = art(
    "...#...",
    "..###..",
    ".#####.",
    "#######",
    "..###..",
    "..###..",
    "..###..",
    "..###..",
)
SPIRAL = art(
    "########",
    ".......#",
    "######.#",
    "#....#.#",
    "#.##.#.#",
    "#.#..#.#",
    "#.####.#",
    "#......#",
    "########",
)
CAT = art(
    "#......#",
    "##....##",
    "########",
    "##.##.##",
    "########",
    "###..###",
    "########",
    ".######.",
    "..####..",
)
BUTTERFLY = art(
    "##......##",
    "###....###",
    "####..####",
    "##########",
    ".########.",
    "....##....",
    ".########.",
    "##########",
    "####..####",
    "###....###",
)
ROCKET = art(
    "....##....",
    "...####...",
    "..######..",
    "..##..##..",
    "..##..##..",
    "..######..",
    "..######..",
    "..######..",
    ".########.",
    "##########",
    "##.####.##",
    "#..#..#..#",
)
TREE = art(
    "....##....",
    "...####...",
    "..######..",
    "...####...",
    "..######..",
    ".########.",
    "..######..",
    ".########.",
    "##########",
    "....##....",
    "....##....",
    "...####...",
)
FLOWER = art(
    "...####...",
    "..######..",
    "###.##.###",
    "####..####",
    "###.##.###",
    "..######..",
    "...####...",
    "....##....",
    ".##.##.##.",
    "..######..",
    "....##....",
)
FISH = art(
    "....###...",
    "..######.#",
    ".##.######",
    "##########",
    ".########.",
    "..######.#",
    "....###...",
)
HOUSE = art(
    "....##....",
    "...####...",
    "..######..",
    ".########.",
    "##########",
    ".########.",
    ".##..#..#.",
    ".##..#..#.",
    ".########.",
    ".###..###.",
    ".###..###.",
    ".########.",
)
STAR = art(
    "....##....",
    "....##....",
    "...####...",
    "##########",
    ".########.",
    "..######..",
    "..######..",
    ".###..###.",
    ".##....##.",
    "##......##",
)
LANTERN = art(
    "...####...",
    "....##....",
    ".########.",
    "##########",
    "###.##.###",
    "###.##.###",
    "###.##.###",
    "###.##.###",
    "##########",
    ".########.",
    "....##....",
    "...#..#...",
    "...#..#...",
    "...####...",
)
CROWN = art(
    "#...##...#",
    "##..##..##",
    "###.##.###",
    "##########",
    "##.####.##",
    "##########",
    "##########",
    "..........",
    "##########",
)
ANCHOR = art(
    "...####...",
    "...#..#...",
    "...####...",
    "....##....",
    ".########.",
    "....##....",
    "....##....",
    "....##....",
    "#...##...#",
    "##..##..##",
    ".########.",
    "..######..",
)
CUP = art(
    "##########",
    "##########",
    "###....###",
    "###....###",
    ".##....##.",
    ".########.",
    "..######..",
    "...####...",
    "....##....",
    "....##....",
    "..######..",
    ".########.",
)
KEY = art(
    "..####....",
    ".######...",
    "###..###..",
    "###..###..",
    ".######...",
    "..####....",
    "...##.....",
    "...##.....",
    "...####...",
    "...##.....",
    "...####...",
    "...##.....",
)
MUSHROOM = art(
    "...####...",
    ".########.",
    "###.##.###",
    "##########",
    "#.######.#",
    "..........",
    "...####...",
    "...####...",
    "..######..",
    "..######..",
)
APPLE = art(
    ".....#....",
    "....#.....",
    ".###.####.",
    "##########",
    "##########",
    "##########",
    "##########",
    ".########.",
    ".########.",
    "..###.##..",
)
BELL = art(
    "....##....",
    "...####...",
    "..######..",
    "..######..",
    ".########.",
    ".########.",
    ".########.",
    "##########",
    "##########",
    "....##....",
)
MOON = art(
    "...#####..",
    "..####....",
    ".####.....",
    ".###......",
    "####......",
    "####......",
    "####......",
    ".###......",
    ".####.....",
    "..####....",
    "...#####..",
)
UMBRELLA = art(
    "....##....",
    "..######..",
    ".########.",
    "##########",
    "#.#.##.#.#",
    "....##....",
    "....##....",
    "....##....",
    ".##.##....",
    "..####....",
)
GEM = art(
    "..######..",
    ".##.##.##.",
    "##########",
    ".########.",
    "..######..",
    "...####...",
    "....##....",
)
PAGODA = art(
    "....##....",
    "...####...",
    "##########",
    "..######..",
    "..#.##.#..",
    "##########",
    ".########.",
    ".##.##.##.",
    "##########",
    ".########.",
    ".###..###.",
    ".###..###.",
    "##########",
)
PANDA = art(
    "##......##",
    "###....###",
    ".########.",
    "##.####.##",
    "#..####..#",
    "##########",
    "####..####",
    ".########.",
    "..######..",
)
CANDY = art(
    "#........#",
    "##......##",
    "###.##.###",
    "##########",
    "##########",
    "##########",
    "###.##.###",
    "##......##",
    "#........#",
)
TEMPLE = art(
    "....##....",
    "..######..",
    "##########",
    "..........",
    ".##.##.##.",
    ".##.##.##.",
    ".##.##.##.",
    ".##.##.##.",
    ".##.##.##.",
    "..........",
    "##########",
    "##########",
)
KITE = art(
    "....##....",
    "...####...",
    "..######..",
    ".########.",
    "####..####",
    ".########.",
    "..######..",
    "...####...",
    "....##....",
    ".....#....",
    "....#.....",
    ".....#....",
    "....#.....",
)
DRAGON = art(
    "##....##..",
    "###..####.",
    "##########",
    ".########.",
    "...######.",
    "..########",
    ".######..#",
    "#######...",
    "######....",
    ".####.....",
    "..####....",
    "...####...",
    "....######",
    ".....#####",
)
CASTLE = art(
    "#.#.##.#.#",
    "##########",
    ".########.",
    ".##.##.##.",
    ".########.",
    ".########.",
    "##########",
    "#.#.##.#.#",
    "##########",
    "###.##.###",
    "##########",
    "###....###",
    "###....###",
    "###....###",
)
PHOENIX = art(
    "....##....",
    "...####...",
    "#..####..#",
    "##.####.##",
    "##########",
    ".########.",
    "..######..",
    "###.##.###",
    "##########",
    ".###..###.",
    "..##..##..",
    "...####...",
    "..######..",
    ".##.##.##.",
    "##..##..##",
    "#...##...#",
)


# ---------------------------------------------------------------------------------------------
# The levels, in play order: (board, pictures, movement script).

def levels():
    L = []
    add = lambda board, pairs, command="": L.append((board.evened(), pairs, command))

    # First steps: a few tiles, a few pictures, nothing moves.
    add(full(2, 2), 1)
    add(full(3, 2), 2)
    add(full(4, 2), 2)
    add(full(4, 3), 3)
    add(frame(4, 4), 3)
    add(full(4, 4), 4)
    add(full(5, 4), 4)
    add(holed(4, 6, 2, 2), 5)
    add(diamond(5, 5, 0.3), 4)
    add(full(6, 4), 5, "down")
    add(checker(6, 6), 5)
    add(frame(6, 6), 5, "left")

    # Small shapes; the board starts to slide after matches.
    add(full(6, 6), 6)
    add(cross(6, 7, 2), 6, "down")
    add(islands(7, 7, 3, 3), 6)
    add(diamond(7, 7), 6, "down")
    add(frame(6, 8, 2), 6, "wait,3;left")
    add(HEART, 7)
    add(columns(6, 8, "##.##."), 6, "up")
    add(saltire(8, 6, 1.2), 6, "right")
    add(hourglass(6, 9), 7, "up")
    add(union(frame(7, 9), shape(7, 9, lambda x, y: 2 <= x <= 4 and 3 <= y <= 5)), 7)
    add(rings(8, 8), 7, "wait,1;up;vertical;restart")
    add(pyramid(8, 7), 7, "down")
    add(ARROW, 7, "right")
    add(stairs(8, 7, 2), 7, "wait,1;left;horizontal;restart")
    add(minus(full(6, 10), shape(6, 10, lambda x, y: (x in (1, 4)) and (y in (2, 7)))), 7, "down")
    add(checker(8, 8, 1), 7)
    add(shape(7, 10, lambda x, y: abs(x - 3) + abs((y % 5) - 2) <= 2), 7, "wait,2;up")
    add(holed(8, 8, 4, 4), 8, "wait,2;down")
    add(SPIRAL, 7)
    add(CAT, 8, "up")

    # Shifts, flips and turns.
    add(full(8, 8), 8, "wait,2;rotate,90;restart")
    add(frame(8, 10, 2), 8, "right,1")
    add(cross(8, 10, 4), 8, "mirror")
    add(diamond(9, 9, 0.45), 8, "rotate,90")
    add(saltire(8, 10, 1.5), 8, "flip")
    add(rings(8, 8), 9, "wait,1;rotate,180;wait,2;restart")
    add(hourglass(8, 11), 9, "down;keep,3;up")
    add(bands(9, 10, "###."), 9, "move,1,1")
    add(BUTTERFLY, 9, "align,1,-1")
    add(disc(9, 9), 9, "wait,1;left;keep,2;right;keep,2;restart")
    add(TREE, 9, "down")
    add(columns(9, 10, "##.#"), 9, "up,1")
    add(islands(7, 11, 3, 2), 9, "random")
    add(holed(9, 10, 3, 4), 10, "left,2")
    add(FLOWER, 10, "wait,1;mirror;wait,1;flip;restart")
    add(checker(10, 10), 10, "rotate,-90")
    add(union(frame(8, 12), diamond(8, 12, 0.5)), 10, "down,1")
    add(ROCKET, 10, "up")
    add(stairs(10, 10, 2), 10, "wait,1;right;down;clear;restart")
    add(disc(10, 10, 0.5), 10, "wait,1;rotate,90;wait,1;restart")
    add(FISH, 10, "wait,1;left;horizontal;restart")
    add(cross(9, 12, 3), 10, "move,-1,1")
    add(HOUSE, 11, "align,-1,-1")
    add(pyramid(10, 10), 11, "wait,2;random;restart")
    add(saltire(10, 12, 1.6), 11, "mirror;keep,2;flip")
    add(STAR, 11, "down")
    add(rings(10, 10, 2), 11, "wait,1;rotate,270;wait,2;restart")
    add(LANTERN, 12, "wait,1;right,1;wait,1;restart")
    add(bands(10, 11, "##.#"), 12, "vertical")
    add(CROWN, 12, "up;keep,3;clear;vertical")

    # Larger pictures board; scripts combine.
    add(holed(10, 12, 4, 4), 12, "wait,1;down;left;restart")
    add(ANCHOR, 12, "wait,2;flip;restart")
    add(diamond(10, 13, 0.35), 13, "wait,1;up,1;down,1;restart")
    add(CUP, 13, "down")
    add(islands(9, 11, 4, 3), 13, "wait,1;move,2,0;wait,1;restart")
    add(KEY, 13, "align,1,1")
    add(full(10, 10), 13, "wait,1;rotate,90;keep,2;wait,2;restart")
    add(MUSHROOM, 13, "wait,1;horizontal;horizontal;restart")
    add(columns(10, 13, "###."), 14, "left,1")
    add(APPLE, 14, "wait,1;random;wait,1;restart")
    add(frame(10, 13, 3), 14, "wait,1;mirror;wait,2;restart")
    add(BELL, 14, "up")
    add(hourglass(10, 13), 14, "wait,1;left;horizontal;clear;restart")
    add(MOON, 14, "right;keep,3;left")
    add(checker(10, 14), 14, "down,2")
    add(UMBRELLA, 14, "wait,1;flip;down;restart")
    add(union(frame(10, 10), cross(10, 10, 2)), 15, "wait,1;rotate,90;rotate,90;wait,1;restart")
    add(GEM, 15, "down")
    add(saltire(10, 14, 2.0), 15, "move,1,-1")
    add(PAGODA, 15, "wait,3;vertical;restart")
    add(disc(10, 13), 15, "wait,1;align,-1,1;wait,2;align,1,-1;wait,2;restart")
    add(PANDA, 15, "wait,1;left;right;restart")
    add(bands(10, 14, "###.."), 16, "wait,1;up;keep,2;wait,2;down;keep,2;wait,2;restart")
    add(CANDY, 16, "mirror")
    add(union(frame(10, 14, 2), diamond(10, 14, 0.55)), 16, "wait,1;random;random;clear;restart")
    add(TEMPLE, 16, "wait,1;down;wait,1;restart")
    add(islands(7, 15, 3, 3), 16, "wait,1;move,1,1;wait,2;restart")

    # Full pictures sets, big boards, scripts that never rest for long.
    add(full(10, 12), 17, "down")
    add(KITE, 17, "wait,1;flip;wait,1;mirror;wait,1;restart")
    add(rings(10, 14), 17, "wait,1;left,1;up,1;restart")
    add(stairs(10, 14, 2), 17, "align,1,-1;keep,3;align,-1,1")
    add(DRAGON, 18, "wait,1;down;horizontal;restart")
    add(holed(10, 14, 4, 6), 18, "wait,1;up;vertical;wait,1;restart")
    add(hourglass(10, 15), 18, "wait,1;mirror;keep,3;wait,1;restart")
    add(CASTLE, 18, "down")
    add(cross(10, 15, 4), 19, "wait,1;right,1;left,2;restart")
    add(diamond(10, 15, 0.3), 19, "random")
    add(columns(10, 15, "##.##"), 19, "wait,1;up;down;keep,2;restart")
    add(full(10, 10), 19, "wait,1;rotate,90;down;rotate,-90;up;restart")
    add(PHOENIX, 20, "wait,2;flip;restart")
    add(disc(10, 15, 0.35), 20, "wait,1;left;horizontal;clear;horizontal;restart")
    add(frame(10, 16, 3), 20, "move,1,2")
    add(checker(10, 16, 1), 20, "wait,1;down;left;up;right;restart")
    add(saltire(10, 16, 2.2), 21, "wait,1;mirror;wait,1;restart")
    add(bands(10, 16, "##.#"), 21, "wait,1;align,1,-1;wait,1;align,-1,-1;wait,1;restart")
    add(union(frame(10, 16), rings(10, 16)), 21, "wait,1;vertical;vertical;restart")
    add(islands(9, 14, 4, 4), 22, "wait,1;move,-1,-1;wait,1;restart")
    add(pyramid(10, 14), 22, "down;keep,4;up")
    add(holed(10, 16, 2, 8), 22, "wait,1;random;keep,3;restart")
    add(union(disc(10, 16, 0.6), cross(10, 16, 2)), 22, "wait,1;flip;up;restart")
    add(full(10, 14), 23, "left")
    add(rings(10, 16, 2), 23, "wait,1;down,1;wait,1;up,1;wait,1;restart")
    add(diamond(10, 16, 0.0), 24, "wait,1;right;keep,2;clear;horizontal;restart")
    add(minus(full(10, 16), saltire(10, 16, 1.0)), 24, "wait,1;down;restart")
    add(full(10, 10), 24, "wait,1;rotate,90;keep,3;rotate,-90;keep,3;restart")
    add(hourglass(10, 16), 25, "wait,1;up;mirror;restart")
    add(columns(10, 16, "###.#"), 25, "wait,1;random;wait,1;random;restart")
    add(minus(full(10, 16), cross(10, 16, 2)), 26, "wait,1;move,2,-1;wait,2;restart")
    add(stairs(10, 16, 2), 26, "wait,1;align,1,1;keep,2;align,-1,-1;keep,2;restart")
    add(disc(10, 16), 27, "wait,1;down;left;restart")
    add(holed(10, 16, 4, 4), 28, "wait,1;vertical;horizontal;clear;restart")
    return L


def main(path):
    rows = ["id,level,pairs,command,board", "int,int,int,string,string"]
    for i, (board, pairs, command) in enumerate(levels()):
        assert board.count() % 2 == 0 and board.count() > 0, (i, board.count())
        assert 1 <= pairs <= 28, (i, pairs)
        cmd = f'"{command}"' if "," in command else command
        rows.append(f"{i},{i + 1},{pairs},{cmd},{board.text()}")
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(rows) + "\r\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/config/levels.csv")
