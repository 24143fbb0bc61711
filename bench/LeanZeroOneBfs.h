#pragma once

#include <cstdint>
#include <vector>

#include "foundation/random/Vector2Int.h"

// A lean textbook 0-1 breadth-first search for the link rule, the yardstick the board's link search
// is measured against: a state is a cell of the grid or its one-cell ring plus a heading; going on
// costs nothing, turning costs one; the first time the end cell is entered with at most two turns
// gives the fewest corners. Flat arrays with a blocked border beyond the ring (no bounds checks),
// one array deque, buffers reused between queries.
class LeanZeroOneBfs {
public:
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
        free_ = freeCells;
        std::fill(turns_.begin(), turns_.end(), kUnseen);
        const int target = static_cast<int>(Cell(b.x, b.y));
        head_ = tail_ = deque_.size() / 2;
        const int start = static_cast<int>(Cell(a.x, a.y));
        for (int d = 0; d < 4; ++d) Push(start * 4 + d, 0, true);
        const int step[4] = {1, -1, stride_, -stride_};
        while (head_ != tail_) {
            const Item s = deque_[head_++];
            if (turns_[static_cast<std::size_t>(s.state)] < s.turns) continue;
            const int cell = s.state >> 2, d = s.state & 3;
            const int next = cell + step[d];
            if (next == target) return s.turns;
            if (free_[static_cast<std::size_t>(next)]) Push(next * 4 + d, s.turns, true);
            if (s.turns < 2) {
                for (int e = 0; e < 4; ++e)
                    if (e != d) Push(cell * 4 + e, s.turns + 1, false);
            }
        }
        return -1;
    }

private:
    struct Item {
        int state;
        std::uint8_t turns;
    };
    static constexpr std::uint8_t kUnseen = 9;

    std::size_t Cell(int x, int y) const { return static_cast<std::size_t>((x + 2) * stride_ + (y + 2)); }
    void Push(int state, int turns, bool front) {
        std::uint8_t& best = turns_[static_cast<std::size_t>(state)];
        if (best <= turns) return;
        best = static_cast<std::uint8_t>(turns);
        if (front)
            deque_[--head_] = {state, best};
        else
            deque_[tail_++] = {state, best};
    }

    int stride_;
    int cells_;
    const std::uint8_t* free_ = nullptr;
    std::vector<std::uint8_t> turns_;
    std::vector<Item> deque_;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
};
