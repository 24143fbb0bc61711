#pragma once
// The home screen: daily sign-in, quests, the level editor and the start button, and the checks
// of the first minutes of play (first red packet game, first-play tutorial, daily board).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/screens/HomeRunState.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIGameHome : public engine::Component {
public:
    engine::Handle<engine::GameObject> buttonDailyTips;
    engine::Handle<engine::GameObject> buttonQuestTips;
    engine::Handle<engine::Transform> title;
    // The cash balance on the red packet, and the level the start button starts; each optional.
    engine::Handle<engine::Text> balanceText;
    engine::Handle<engine::Text> levelText;

    // The real-name check runs once per run, when the home screen first opens.
    static inline bool& realNameChecked = HomeRunState::current.realNameChecked;

    void Init();
    void Refresh();
    void Close();
    // "daily", "quest", "edit", "start", "redpacket" (the red packet in the middle: the withdraw
    // screen with the balance it shows).
    void OnButtonDown(const std::string& type);
    void CheckRealName();
    void CheckStart();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // Shown or hidden behind a level; a hidden home takes no taps.
    void SetShown(bool shown);
    engine::Task FirstGameSequence();
    engine::Task FirstPlaySequence();
    engine::Task DailyBoardSequence();
};
