#pragma once

#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "linkboard/SlotGrid.h"

namespace LinkSystem {

// A level's movement script ("left;keep,3;up") and where it stands. One step runs after each
// match and rearranges the slot objects of the grid; recorded grid positions are left to the
// board's Refresh.
class BoardCommandScript {
public:
    BoardCommandScript();

    void SetupBoardCommand(std::string_view commandText);
    // True when the grid was rearranged (or a command that reports a change ran).
    bool CheckMoveCommand(SlotGrid& grid);

    const std::vector<std::string>& commandList() const { return commandList_; }
    const std::string& currentCommand() const { return currentCommand_; }
    int currentCommandIndex() const { return currentCommandIndex_; }
    bool currentKeepCommand() const { return currentKeepCommand_; }
    int commandWaitCount() const { return commandWaitCount_; }

private:
    struct State {
        std::string command;
        int index;
        bool keep;
        int waitCount;
        // Not a defaulted <=>: the web toolchain's std::string has none.
        bool operator<(const State& o) const {
            return std::tie(command, index, keep, waitCount) < std::tie(o.command, o.index, o.keep, o.waitCount);
        }
    };

    // One step of the script; sets runAgain when the entry asks for a further step at once.
    bool RunStep(SlotGrid& grid, bool& runAgain);
    bool CarryOut(std::string entry, const std::string& prev, SlotGrid& grid, bool& runAgain);

    std::vector<std::string> commandList_;
    std::string currentCommand_ = "wait,3";
    int currentCommandIndex_ = 0;
    bool currentKeepCommand_ = false;
    int commandWaitCount_ = 0;
    // Script states seen at the start of each chained step of the current step.
    std::set<State> seenInStep_;
};

}  // namespace LinkSystem
