#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NxaNative::RedPacket {

// The daily quest list: per quest its current target, progress and a button that sends the
// player to do it, claims a step (one video per step) or shows it done. Hidden quests have a
// cell that stays hidden.
class QuestBoardLogic {
public:
    struct Cell {
        bool shown = false;
        std::string title, progress, reward;
        float fill = 0.0f;
        bool claimable = false;
        int buttonFrame = 0;
        std::string buttonText;
        bool pulse = false;
    };

    std::vector<Cell> cells;

    std::function<void()> playOpen;
    std::function<void()> playClose;

    void Init();
    void Refresh();
    void OnTouchCell(int index);
    void Close();
    // "close"; "skip" does nothing.
    void OnButtonDown(const std::string& type);
    // The board saves the record when it is switched off.
    void OnDisable();

private:
    std::shared_ptr<QuestBoardLogic*> self_ = std::make_shared<QuestBoardLogic*>(this);
};

}  // namespace NxaNative::RedPacket
