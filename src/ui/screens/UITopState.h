#pragma once
// The top bar of the game scene, opened once and never closed: the settings/pause button, and in
// a level from the second one on the lower group and the compensation red packet button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class ClickOnStraight;
class CountDownHbCtrl;
class UIFrameIndex;
class UIImageFlyTo;

class UITopState : public engine::Component {
public:
    engine::Handle<UIFrameIndex> buttonSetting;  // frame 0 settings, 1 pause
    engine::Handle<engine::GameObject> bottomGroup;
    engine::Handle<engine::Button> redpackButton;  // with a label child: the stored red packets
    engine::Handle<engine::Button> questButton;
    engine::Handle<engine::Transform> winPhoneTips;  // with a label child: the lottery's amount
    engine::Handle<UIImageFlyTo> imageFlyTo;
    engine::Handle<ClickOnStraight> clickOnStraight;  // may be absent
    engine::Handle<CountDownHbCtrl> countDownHbCtrl;  // may be absent

    void Refresh();
    void OnQuestRefresh();
    void OnGameStart();
    void OnGameEnd();
    void OnCloseRedpacket();
    // "redpacket", "super", "lucky", "quest", "money", "pause".
    void OnButtonDown(const std::string& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowRedpacketButton(bool show);
    void OnBoardCleared();
    void OnLevelComplete();
    static bool QuestBoardShown();

    int _levelStarts = 0;
    int _startsAtClear = -1;    // levels started when the board was last cleared; -1 none pending
    bool _questPaused = false;  // the quest button paused the level
};
