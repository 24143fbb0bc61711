#pragma once

#include <string>
#include <vector>

namespace NxaNative::RedPacket {

// One daily quest: a ladder of step targets, claimed one step at a time.
class QuestData {
public:
    QuestData(int id, bool refreshNextDay, std::vector<int> total, std::string description, std::string rewardString,
              bool show);

    // Hidden quests still count progress; they only have no cell on the quest board.
    bool enableQuest = true;
    int id = 0;
    // Step targets in increasing order, one per claimable step.
    std::vector<int> total;
    // "{x}" stands for the current step's target.
    std::string description;
    std::string rewardString;

    bool NextDayRefresh() const { return nextDayRefresh; }
    int StepCount() const { return static_cast<int>(total.size()); }
    // The title with "{x}" replaced by `target`.
    std::string Title(int target) const;

private:
    // The daily reset clears every quest regardless.
    bool nextDayRefresh = true;
};

}  // namespace NxaNative::RedPacket
