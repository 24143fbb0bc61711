#pragma once

#include <string>
#include <string_view>

namespace LinkSystem {

// A level's board text, "WxH:" followed by one character per cell in the order x·H + y ('0' empty,
// anything else a tile). Parsing checks the text before anything is built from it, so a claimed
// size never allocates a grid.
class BoardString {
public:
    // The board editor's limits.
    static constexpr int MaxWidth = 10;
    static constexpr int MaxHeight = 16;

    enum class Problem { None, Unreadable, BadSize };

    static BoardString Parse(std::string_view text);

    bool ok() const { return problem_ == Problem::None; }
    Problem problem() const { return problem_; }
    // One line saying why the text was rejected; empty when ok().
    const std::string& error() const { return error_; }

    int width() const { return width_; }
    int height() const { return height_; }
    // Cells beyond the end of the cell text are empty.
    bool IsTile(int x, int y) const;
    int TileCount() const;

private:
    BoardString() = default;
    static BoardString Reject(Problem problem, std::string_view why, std::string_view text);

    Problem problem_ = Problem::None;
    std::string error_;
    int width_ = 0;
    int height_ = 0;
    std::string cells_;
};

}  // namespace LinkSystem
