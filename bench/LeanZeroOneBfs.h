#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/random/Vector2Int.h"

// A lean textbook 0-1 breadth-first search for the link rule, the yardstick the board's link search
// is measured against: a state is a cell of the grid or its one-cell ring plus a heading; going on
// costs nothing, turning costs one; the first time the end cell is entered with at most two turns
// gives the fewest corners. The textbook's lean form: the cell, heading and turn count packed in one
// 32-bit deque entry, the turn table reset with one memset, a blocked border beyond the ring as
// sentinel (no bounds checks), the deque one flat array; buffers reused between queries.
class LeanZeroOneBfs {
public:
    // A state is entered at most once per turn count (0..2), from the front or the back: half the
    // deque on each side of its middle holds them all.
    LeanZeroOneBfs(int width, int height)
        : stride_(height + 4),
          cells_((width + 4) * (height + 4)),
          turns_(static_cast<std::size_t>(cells_) * 4),
          deque_(static_cast<std::size_t>(cells_) * 4 * 3 * 2 + 8) {}

    // The grid, its free ring and a blocked border as one flat array, [(x + 2) * (H + 4) + y + 2],
    // 1 for a free cell; occupied[x * H + y].
    static std::vector<std::uint8_t> FreeCells(int width, int height, const std::vector<std::uint8_t>& occupied) {
        std::vector<std::uint8_t> cells(static_cast<std::size_t>((width + 4) * (height + 4)), 0);
        for (int x = -1; x <= width; ++x)
            for (int y = -1; y <= height; ++y) {
                const bool inside = x >= 0 && y >= 0 && x < width && y < height;
                cells[static_cast<std::size_t>((x + 2) * (height + 4) + y + 2)] =
                    inside && occupied[static_cast<std::size_t>(x * height + y)] ? 0 : 1;
            }
        return cells;
    }

    // Fewest corners (0, 1 or 2) of a link from a to b over freeCells, or -1 when there is none.
    int Corners(const std::uint8_t* freeCells, NxaUtils::Vector2Int a, NxaUtils::Vector2Int b) {
        if (a == b) return 0;
        std::memset(turns_.data(), kUnseen, turns_.size());
        std::uint8_t* const turns = turns_.data();
        std::uint32_t* const deque = deque_.data();
        const std::uint32_t target = static_cast<std::uint32_t>(Cell(b.x, b.y));
        std::size_t head = deque_.size() / 2, tail = head;
        const std::uint32_t start = static_cast<std::uint32_t>(Cell(a.x, a.y));
        for (std::uint32_t d = 0; d < 4; ++d) {
            turns[start * 4 + d] = 0;
            deque[tail++] = start * 4 + d;
        }
        const std::uint32_t step[4] = {1u, static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(stride_),
                                       static_cast<std::uint32_t>(-stride_)};
        while (head != tail) {
            const std::uint32_t entry = deque[head++];
            const std::uint32_t state = entry & kStateMask, t = entry >> kTurnShift;
            if (turns[state] < t) continue;  // reached since with fewer turns
            const std::uint32_t cell = state >> 2, d = state & 3;
            const std::uint32_t next = cell + step[d];
            if (next == target) return static_cast<int>(t);
            if (freeCells[next]) {
                const std::uint32_t ahead = next * 4 + d;
                if (turns[ahead] > t) {
                    turns[ahead] = static_cast<std::uint8_t>(t);
                    deque[--head] = ahead | (t << kTurnShift);
                }
            }
            if (t < 2) {
                const std::uint32_t turned = (t + 1) << kTurnShift;
                for (std::uint32_t e = 0; e < 4; ++e) {
                    const std::uint32_t side = cell * 4 + e;
                    if (e == d || turns[side] <= t + 1) continue;
                    turns[side] = static_cast<std::uint8_t>(t + 1);
                    deque[tail++] = side | turned;
                }
            }
        }
        return -1;
    }

private:
    static constexpr std::uint8_t kUnseen = 9;
    static constexpr std::uint32_t kTurnShift = 16, kStateMask = (1u << kTurnShift) - 1;

    std::size_t Cell(int x, int y) const { return static_cast<std::size_t>((x + 2) * stride_ + (y + 2)); }

    int stride_;
    int cells_;
    std::vector<std::uint8_t> turns_;
    std::vector<std::uint32_t> deque_;
};
