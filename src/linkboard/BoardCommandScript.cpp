/*
 * Plays a text script of board moves on a grid. Setup splits the text at ';' into entries. Each
 * CheckMoveCommand call is one step: RunStep picks the entry from the index, the wait count and
 * the keep flag, and CarryOut splits it at ',' and changes the grid. For "wait", "keep" and
 * "restart" CarryOut rewrites that same state instead and can ask for a further run through
 * runAgain.
 */
#include "linkboard/BoardCommandScript.h"

#include <algorithm>
#include <array>

#include "foundation/log/CoreLog.h"
#include "foundation/random/ArrayTool.h"
#include "foundation/random/MyRandom.h"
#include "linkboard/ParseIntOrZero.h"
#include "linkboard/SplitText.h"

namespace LinkSystem {
namespace {

using NxaUtils::ArrayTool;

bool SlotIsEmpty(const ILinkSlot* slot) { return slot == nullptr || slot->IsEmpty(); }

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

BoardCommandScript::BoardCommandScript() = default;

void BoardCommandScript::SetupBoardCommand(std::string_view commandText) {
    commandList_.clear();
    // RunStep advances the index before it reads an entry, so this filler at index 0 makes the
    // first step, and the one after "restart", begin at entry 1.
    commandList_.emplace_back("start");
    for (std::string_view piece : SplitText(commandText, ';')) commandList_.emplace_back(piece);
    currentCommandIndex_ = 0;
    commandWaitCount_ = 0;
    currentCommand_.clear();
}

bool BoardCommandScript::CheckMoveCommand(SlotGrid& grid) {
    // "wait", "keep" and "restart" chain a further step whose result is dropped. The chain runs as
    // a loop, not as recursion, so a long pasted script cannot exhaust the stack. A script can make
    // the chain come back to a state it already had within this step, which would never end: the
    // step stops there.
    seenInStep_.clear();
    bool result = false;
    bool runAgain = true;
    for (bool first = true; runAgain; first = false) {
        // These four values decide how the chain goes on; a random direction touches just the
        // grid. Meeting the same set twice therefore means an endless loop, as with a script of
        // "restart" alone.
        if (!seenInStep_.insert({currentCommand_, currentCommandIndex_, currentKeepCommand_, commandWaitCount_})
                 .second) {
            NxaUtils::CoreLog::Warning("command script loops within one step at entry " +
                                       std::to_string(currentCommandIndex_) + " (\"" + currentCommand_ +
                                       "\"); the step ends here");
            break;
        }
        runAgain = false;
        const bool changed = RunStep(grid, runAgain);
        if (first) result = changed;
    }
    return result;
}

bool BoardCommandScript::RunStep(SlotGrid& grid, bool& runAgain) {
    const std::string prev = currentCommand_;
    if (commandWaitCount_ > 0) {
        --commandWaitCount_;
        if (!currentKeepCommand_) return false;
        // In "up;keep,3;left" the keep sets 3, and its chained run lowers that to 2 and repeats
        // "up". The next step lowers it to 1 and repeats again; the one after reaches 0 and falls
        // through to "left".
        if (commandWaitCount_ > 0) return CarryOut(currentCommand_, prev, grid, runAgain);
    }
    currentKeepCommand_ = false;
    const int entries = static_cast<int>(commandList_.size());
    if (currentCommandIndex_ + 1 >= entries) {
        currentCommandIndex_ = entries;  // over; stays over
        return false;
    }
    ++currentCommandIndex_;
    currentCommand_ = commandList_[static_cast<std::size_t>(currentCommandIndex_)];
    return CarryOut(currentCommand_, prev, grid, runAgain);
}

bool BoardCommandScript::CarryOut(std::string entry, const std::string& prev, SlotGrid& grid, bool& runAgain) {
    const std::vector<std::string_view> words = SplitText(entry, ',');
    std::string word(words[0]);
    const int p1 = words.size() > 1 ? ParseIntOrZero(words[1]) : 0;
    const int p2 = words.size() > 2 ? ParseIntOrZero(words[2]) : 0;

    if (word == "vertical") {
        word = prev == "up" ? "down" : "up";
    } else if (word == "horizontal") {
        word = prev == "left" ? "right" : "left";
    } else if (word == "random") {
        static const std::vector<std::string> kDirections{"up", "down", "left", "right"};
        word = NxaUtils::MyRandom::List(kDirections);
    }

    // The outer index is x and the inner one y; "right" and "up" lead toward the higher indices.
    const int width = static_cast<int>(grid.size());
    const int height = grid.empty() ? 0 : static_cast<int>(grid[0].size());
    // Taken from the unreduced numbers: at height 8, "up,8" is a shift by 0 that leaves the grid
    // alone, while plain "up" slides.
    const bool slide = p1 == 0 && p2 == 0;
    // Shift amounts are reduced first so that negating them cannot overflow.
    const int shiftY = height > 0 ? p1 % height : 0;
    const int shiftX = width > 0 ? p1 % width : 0;

    if (word == "up") {
        slide ? ArrayTool::MoveAlginEdge(grid, {0, 1}, SlotIsEmpty) : ArrayTool::MoveOffset(grid, {0, shiftY});
        return true;
    }
    if (word == "down") {
        slide ? ArrayTool::MoveAlginEdge(grid, {0, -1}, SlotIsEmpty) : ArrayTool::MoveOffset(grid, {0, -shiftY});
        return true;
    }
    if (word == "left") {
        slide ? ArrayTool::MoveAlginEdge(grid, {-1, 0}, SlotIsEmpty) : ArrayTool::MoveOffset(grid, {-shiftX, 0});
        return true;
    }
    if (word == "right") {
        slide ? ArrayTool::MoveAlginEdge(grid, {1, 0}, SlotIsEmpty) : ArrayTool::MoveOffset(grid, {shiftX, 0});
        return true;
    }
    if (word == "move") {
        ArrayTool::MoveOffset(grid, {p1, p2});
        return true;
    }
    if (word == "align") {
        ArrayTool::MoveAlginEdge(grid, {Sign(p1), Sign(p2)}, SlotIsEmpty);
        return true;
    }
    // The inner arrays are columns, so "mirror" swaps top and bottom and "flip" swaps left and
    // right.
    if (word == "mirror") {
        ArrayTool::Mirror2D(grid);
        return true;
    }
    if (word == "flip") {
        ArrayTool::Flip2D(grid);
        return true;
    }
    if (word == "rotate") {
        // A quarter turn of an oblong grid would swap its width and height, so just square ones
        // are turned.
        if (width != height) return false;
        grid = ArrayTool::Rotate2D(grid, p1);
        return true;
    }
    if (word == "clear") {
        currentCommand_.clear();
        return true;
    }
    if (word == "wait") {
        currentKeepCommand_ = false;
        // Stored without its count, because "keep" compares prev with the bare word.
        currentCommand_ = "wait";
        commandWaitCount_ = p1;
        runAgain = true;
        return false;
    }
    if (word == "keep") {
        const int last = static_cast<int>(commandList_.size()) - 1;
        // A leading "keep" lands on "start", which matches no command word and changes nothing.
        const int kept = std::clamp(currentCommandIndex_ - 1, 0, last);
        currentCommand_ = commandList_[static_cast<std::size_t>(kept)];
        currentKeepCommand_ = true;
        commandWaitCount_ = p1;
        runAgain = prev != "keep" && prev != "restart" && prev != "wait";
        return true;
    }
    if (word == "restart") {
        currentCommand_.clear();
        currentCommandIndex_ = 0;
        commandWaitCount_ = 0;
        runAgain = prev != "keep" && prev != "restart";
        return false;
    }
    return false;
}

}  // namespace LinkSystem
