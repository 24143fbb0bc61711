#pragma once
// The home screen: daily sign-in, quests, the level editor and the start button, and the checks
// of the first minutes of play (first red packet game, first-play tutorial, daily board).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/screens/HomeRunState.h"

namespace engine {
class GameObject;
}

class UIGameHome : public engine::Component {
public:
    engine::Handle<engine::GameObject> buttonDailyTips;
    engine::Handle<engine::GameObject> buttonQuestTips;
    engine::Handle<engine::Transform> title;

    // The real-name check runs once per run, when the home screen first opens.
    static inline bool& realNameChecked = HomeRunState::current.realNameChecked;

    void Init();
    void Refresh();
    void Close();
    // "daily", "quest", "edit", "start".
    void OnButtonDown(const std::string& type);
    void CheckRealName();
    void CheckStart();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shown or hidden behind a level; a hidden home takes no taps.
    void SetShown(bool shown);
    engine::Task FirstGameSequence();
    engine::Task FirstPlaySequence();
    engine::Task DailyBoardSequence();
};
