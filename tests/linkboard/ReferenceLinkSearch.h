#pragma once

#include <array>
#include <deque>
#include <vector>

#include "foundation/random/Vector2Int.h"

// Independent reference for the link rule: a breadth-first search over the cells of the grid and
// its one-cell outer ring, where a state is a cell plus a heading and a change of heading costs
// one turn. Two cells link when the second is reached with at most two turns through free cells.
class ReferenceLinkSearch {
public:
    // occupied[x][y]; the end points' own occupancy does not matter.
    explicit ReferenceLinkSearch(const std::vector<std::vector<bool>>& occupied)
        : width_(static_cast<int>(occupied.size())),
          height_(occupied.empty() ? 0 : static_cast<int>(occupied[0].size())),
          occupied_(occupied),
          turns_(static_cast<std::size_t>((width_ + 2) * (height_ + 2) * 4)) {}

    bool Links(NxaUtils::Vector2Int a, NxaUtils::Vector2Int b) {
        if (a == b) return true;
        std::fill(turns_.begin(), turns_.end(), kUnseen);
        std::deque<State> queue;
        for (int d = 0; d < 4; ++d) Visit(queue, {a.x, a.y, d, 0}, true);
        while (!queue.empty()) {
            const State s = queue.front();
            queue.pop_front();
            if (turns_[Index(s.x, s.y, s.d)] < s.turns) continue;
            const int nx = s.x + kStep[s.d][0], ny = s.y + kStep[s.d][1];
            if (nx == b.x && ny == b.y) return true;
            if (Free(nx, ny)) Visit(queue, {nx, ny, s.d, s.turns}, true);
            if (s.turns < 2) {
                for (int d = 0; d < 4; ++d) {
                    if (d != s.d) Visit(queue, {s.x, s.y, d, s.turns + 1}, false);
                }
            }
        }
        return false;
    }

    bool Free(int x, int y) const {
        if (x < -1 || y < -1 || x > width_ || y > height_) return false;
        if (x == -1 || y == -1 || x == width_ || y == height_) return true;
        return !occupied_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

private:
    struct State {
        int x, y, d, turns;
    };
    static constexpr int kUnseen = 99;
    static constexpr int kStep[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

    std::size_t Index(int x, int y, int d) const {
        return static_cast<std::size_t>(((x + 1) * (height_ + 2) + (y + 1)) * 4 + d);
    }
    void Visit(std::deque<State>& queue, State s, bool front) {
        int& best = turns_[Index(s.x, s.y, s.d)];
        if (best <= s.turns) return;
        best = s.turns;
        front ? queue.push_front(s) : queue.push_back(s);
    }

    int width_;
    int height_;
    const std::vector<std::vector<bool>>& occupied_;
    std::vector<int> turns_;
};
