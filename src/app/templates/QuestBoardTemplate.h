#pragma once
#include "engine/core/Template.h"

namespace templates {

// UIQuestBoard: the quest list and its cell (title, reward, progress bar and text, and a button
// with two frames that pulses while a reward waits).
class QuestBoardTemplate {
public:
    static engine::GameObject* Make(engine::Transform* parent);
    static engine::GameObject* MakeCell(engine::Transform* parent);
    static engine::Template Get() { return engine::Template("UIQuestBoard", &Make); }
    static engine::Template Cell() { return engine::Template("QuestCell", &MakeCell); }
};

}  // namespace templates
