/*
 * Keeps the top bar in step with the level through global events and routes its button presses.
 * Level start, completion and return home switch the lower group and the red packet button, while
 * the amounts are read afresh from UIEconomy. The red packet, lucky and money buttons pause the
 * game and resume it in a callback; the quest button passes no callback, so Update watches for the
 * board to go. A count of level starts keeps a late completion event from closing the bar of the
 * level that follows.
 */
#include "ui/screens/UITopState.h"

#include <fmt/format.h>

#include "economy/topbar/ClickOnStraight.h"
#include "economy/topbar/CountDownHbCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/GameSave.h"
#include "play/UIEditMain.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "ui/UIEconomy.h"
#include "ui/UIGameFlow.h"
#include "ui/UIManager.h"
#include "ui/screens/UIGameSettings.h"
#include "ui/screens/economy/UIQuestBoard.h"
#include "ui/widgets/UIFrameIndex.h"
#include "ui/widgets/UIImageFlyTo.h"

using namespace engine;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;

namespace {

void SetLabel(Transform& t, const std::string& text) {
    if (auto* label = t.gameObject().GetComponentInChildren<Text>(true)) label->SetText(text);
}

}  // namespace

void UITopState::Awake() {
    Refresh();
    if (GameObject* g = bottomGroup.get()) g->SetActive(false);
    OnQuestRefresh();
    if (ClickOnStraight* tap = clickOnStraight.get()) tap->Init();
    if (CountDownHbCtrl* countDown = countDownHbCtrl.get()) countDown->Init();
    // Comes last because Refresh and OnQuestRefresh may both have shown the button for stored
    // packets, and no level has started yet.
    ShowRedpacketButton(false);
}

void UITopState::Update() {
    // Ends only a pause made by the quest button. A board opened with no timer running leaves the
    // flag false, so nothing is resumed for it.
    if (_questPaused && !QuestBoardShown()) {
        _questPaused = false;
        UIGameFlow::ResumeGame();
    }
    if (ClickOnStraight* tap = clickOnStraight.get()) tap->Tick();
    if (CountDownHbCtrl* countDown = countDownHbCtrl.get()) countDown->Tick();
}

void UITopState::OnEnable() {
    GlobalEvent::Addlistener(GlobalEvents::GameStart, this, &UITopState::OnGameStart);
    GlobalEvent::Addlistener(GlobalEvents::GameClear, this, &UITopState::OnBoardCleared);
    GlobalEvent::Addlistener(GlobalEvents::GameComplete, this, &UITopState::OnLevelComplete);
    GlobalEvent::Addlistener(GlobalEvents::OnBackHome, this, &UITopState::OnGameEnd);
    GlobalEvent::Addlistener(GlobalEvents::GiveUpRedpacket, this, &UITopState::OnCloseRedpacket);
    GlobalEvent::Addlistener(GlobalEvents::OnQuestRefresh, this, &UITopState::OnQuestRefresh);
    GlobalEvent::Addlistener(GlobalEvents::OnWindowClose, this, &UITopState::Refresh);
}

void UITopState::OnDisable() {
    // Mirrors OnEnable pair by pair; a listener left behind would still reach the disabled bar.
    GlobalEvent::Removelistener(GlobalEvents::GameStart, this, &UITopState::OnGameStart);
    GlobalEvent::Removelistener(GlobalEvents::GameClear, this, &UITopState::OnBoardCleared);
    GlobalEvent::Removelistener(GlobalEvents::GameComplete, this, &UITopState::OnLevelComplete);
    GlobalEvent::Removelistener(GlobalEvents::OnBackHome, this, &UITopState::OnGameEnd);
    GlobalEvent::Removelistener(GlobalEvents::GiveUpRedpacket, this, &UITopState::OnCloseRedpacket);
    GlobalEvent::Removelistener(GlobalEvents::OnQuestRefresh, this, &UITopState::OnQuestRefresh);
    GlobalEvent::Removelistener(GlobalEvents::OnWindowClose, this, &UITopState::Refresh);
}

// Answers from the first direct child of the manager that carries a quest board. No manager, or no
// such child, counts as not shown, which lets Update end the pause.
bool UITopState::QuestBoardShown() {
    if (!UIManager::Instance) return false;
    // Looked for, not through GetWindow, which would switch it on.
    for (engine::Transform* child : UIManager::Instance->transform().GetChildren())
        if (child->gameObject().GetComponent<NxaNative::RedPacket::UIQuestBoard>())
            return child->gameObject().activeInHierarchy();
    return false;
}

void UITopState::ShowRedpacketButton(bool show) {
    if (Button* b = redpackButton.get()) b->gameObject().SetActive(show);
}

// Zero hides an element and any other value shows it: with 3 packets the button appears labelled
// "3", with 0 it goes.
void UITopState::Refresh() {
    const int count = UIEconomy::RedpacketCount();
    if (Button* b = redpackButton.get()) {
        SetLabel(b->transform(), std::to_string(count));
        b->gameObject().SetActive(count != 0);
    }
    const float roll = UIEconomy::RollAmount();
    if (Transform* tips = winPhoneTips.get()) {
        SetLabel(*tips, fmt::format("{}", roll));
        tips->gameObject().SetActive(roll != 0);
    }
}

void UITopState::OnQuestRefresh() {
    UIEconomy::CheckQuestTips();
    // With the timer stopped the button is left as it is, so a quest refresh doesn't bring it up
    // outside a running level.
    if (UIGameFlow::IsTimerRun()) ShowRedpacketButton(UIEconomy::RedpacketCount() != 0);
}

// Notes which start the cleared board belongs to. If the third start is cleared, 3 is stored;
// should the next level start before the completion is heard, _levelStarts is 4, the two differ
// and OnLevelComplete leaves the bar alone. If it is still 3, the bar closes.
void UITopState::OnBoardCleared() { _startsAtClear = _levelStarts; }

void UITopState::OnLevelComplete() {
    // The game flow may start the next level while "game-complete" is still being dispatched,
    // before this bar hears it; the bar then stays as it is for the level now running.
    const bool nextLevelBegan = _startsAtClear >= 0 && _levelStarts != _startsAtClear;
    // Each clear serves one completion. A completion with no clear before it finds -1 and goes
    // straight to OnGameEnd.
    _startsAtClear = -1;
    if (!nextLevelBegan) OnGameEnd();
}

void UITopState::OnGameStart() {
    ++_levelStarts;
    UIFrameIndex* setting = buttonSetting.get();
    if (setting) setting->SetIndex(1);
    GameObject* lower = bottomGroup.get();
    // At level 0 the bar stays bare. From level 1 on it is shown, and Refresh then decides by the
    // count whether the red packet button appears.
    if (GameSave::Data().level <= 0) {
        if (setting) setting->gameObject().SetActive(false);
        if (lower) lower->SetActive(false);
        ShowRedpacketButton(false);
    } else {
        if (setting) setting->gameObject().SetActive(true);
        if (lower) lower->SetActive(true);
        if (CountDownHbCtrl* countDown = countDownHbCtrl.get()) countDown->Detection();
        Refresh();
    }
    // A level tried from the editor keeps its pause button, the author's way back.
    if (UIEditMain::TryPlayFlag && setting) setting->gameObject().SetActive(true);
    // Reaching the maximum exactly is enough to switch the tap element off; below it, its state
    // isn't touched.
    if (UIEconomy::Money() >= UIEconomy::ClickOnStraightMax())
        if (ClickOnStraight* tap = clickOnStraight.get()) tap->gameObject().SetActive(false);
}

void UITopState::OnGameEnd() {
    if (UIFrameIndex* setting = buttonSetting.get()) setting->SetIndex(0);
    if (GameObject* lower = bottomGroup.get()) lower->SetActive(false);
    ShowRedpacketButton(false);
}

void UITopState::OnCloseRedpacket() {
    if (UIImageFlyTo* fly = imageFlyTo.get()) fly->Emit(0, 0);
    // The figures change 1.5 s after the flying images set off, not at the same moment.
    Invoke([this] { Refresh(); }, 1.5f);
}

void UITopState::OnButtonDown(const std::string& type) {
    NxaUtils::AudioManager::Instance().Play("click", 1, false);
    if (type == "redpacket") {
        // Leaves before the report and the pause, so with no packet stored the level runs on and
        // no video starts.
        if (UIEconomy::RedpacketCount() <= 0) return;
        NxaNative::Analytics::AnalyticsWrapper::Instance().Report("buchanghb");
        UIGameFlow::PauseGame(false);
        UIEconomy::ShowMoneyVideo([](bool succeed) {
            // A packet is spent only when the video succeeds, and the count is read again because
            // time has passed since the press. The game resumes either way.
            if (succeed) UIEconomy::SetRedpacketCount(UIEconomy::RedpacketCount() - 1);
            UIGameFlow::ResumeGame();
        });
    } else if (type == "lucky") {
        UIGameFlow::PauseGame(false);
        UIEconomy::ShowDrawPhone([] { UIGameFlow::ResumeGame(); });
    } else if (type == "quest") {
        // The level waits while the quest board covers it; Update resumes it once the board is gone.
        _questPaused = UIGameFlow::IsTimerRun();
        if (_questPaused) UIGameFlow::PauseGame(false);
        UIEconomy::OpenQuestBoard();
    } else if (type == "money") {
        UIGameFlow::PauseGame(false);
        UIEconomy::ShowWithdraw([] { UIGameFlow::ResumeGame(); });
    } else if (type == "pause") {
        const UIFrameIndex* setting = buttonSetting.get();
        // The frame tells the button's two uses apart: OnGameStart sets 1 and OnGameEnd sets 0.
        // Frame 1 pauses the level; any other frame, or no frame switcher, opens the settings if
        // there is a manager.
        if (setting && setting->index() == 1) {
            NxaNative::Analytics::AnalyticsWrapper::Instance().Report("zanting");
            UIGameFlow::PauseGame(true);
        } else if (UIManager* ui = UIManager::Instance) {
            if (auto* settings = ui->OpenWindow<UIGameSettings>()) settings->Init();
        }
    }
}
