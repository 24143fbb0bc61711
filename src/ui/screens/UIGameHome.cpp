/*
 * Shows the balance, the next level and the badges, and turns button names into calls to the
 * economy, the editor or the level. The first Init of a run also starts the real-name check, whose
 * callback leads to CheckStart. That picks at most one automatic step: the first game, the first
 * play with its tutorial, or the daily board. Each continues in a coroutine on this object, so the
 * home is then hidden with SetShown instead of being switched off.
 */
#include "ui/screens/UIGameHome.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/flow/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/GameSave.h"
#include "play/UIEditMain.h"
#include "services/ads/RPAdManagerWrapper.h"
#include "services/compliance/RealNameAuthCheck.h"
#include "services/compliance/TapSDKManager.h"
#include "ui/UIEconomy.h"
#include "ui/UIGameFlow.h"
#include "ui/UIManager.h"
#include "ui/screens/UIPopTutorial.h"
#include "ui/screens/UITopMessage.h"

using namespace engine;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;
using NxaUtils::AudioManager;

namespace {

void ShowTopMessage(const std::string& text) {
    if (UIManager* ui = UIManager::Instance)
        if (auto* top = ui->GetWindow<UITopMessage>()) top->ShowMessage(text);
}

}  // namespace

void UIGameHome::OnEnable() {
    GlobalEvent::Addlistener(GlobalEvents::OnQuestRefresh, this, &UIGameHome::Refresh);
    GlobalEvent::Addlistener(GlobalEvents::OnWindowClose, this, &UIGameHome::Refresh);
}

// Mirrors OnEnable pair by pair; a listener left behind would still call a home that is switched
// off.
void UIGameHome::OnDisable() {
    GlobalEvent::Removelistener(GlobalEvents::OnQuestRefresh, this, &UIGameHome::Refresh);
    GlobalEvent::Removelistener(GlobalEvents::OnWindowClose, this, &UIGameHome::Refresh);
}

// Hides by alpha and raycasts while the object stays active, so Update and the listeners go on and
// clicks pass through to the level.
void UIGameHome::SetShown(bool shown) {
    auto* group = GetComponent<CanvasGroup>();
    if (group == nullptr) group = &gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
}

void UIGameHome::Init() {
    Refresh();
    if (Transform* t = title.get()) {
        t->SetLocalPosition({0, 450, 0});
        Tweens::LocalMove(*t, {0, 0, 0}, 1.0f).SetEase(Ease::OutBounce);
    }
    // Undoes the hiding that CheckStart may have done when the home was last up.
    SetShown(true);
    if (!realNameChecked) {
        // Set before the check starts, so another Init while it is still running does not begin a
        // second one.
        realNameChecked = true;
        CheckRealName();
    }
}

void UIGameHome::Refresh() {
    if (GameObject* badge = buttonDailyTips.get()) badge->SetActive(UIEconomy::CanDailySign());
    if (GameObject* badge = buttonQuestTips.get()) badge->SetActive(UIEconomy::CheckQuestTips());
    // Brings the labels up to date together with the badges, without waiting for the next frame.
    Update();
}

void UIGameHome::Update() {
    // Each frame, as money comes in through windows over the home; a label only redraws on change.
    if (Text* t = balanceText.get()) t->SetText(fmt::format("{:.2f}元", UIEconomy::Money()));
    // The saved level counts from 0, so a new save with level 0 shows as 第1关.
    if (Text* t = levelText.get()) t->SetText("第" + std::to_string(GameSave::Data().level + 1) + "关");
}

void UIGameHome::Close() { gameObject().SetActive(false); }

void UIGameHome::OnButtonDown(const std::string& type) {
    AudioManager::Instance().Play("click", 1, false);
    if (type == "daily") {
        UIEconomy::OpenDailyBoard();
    } else if (type == "quest") {
        UIEconomy::OpenQuestBoard();
    } else if (type == "edit") {
        Close();
        UIEditMain::TryPlayFlag = true;
        UIGameFlow::StartEditor();
    } else if (type == "redpacket") {
        UIEconomy::ShowWithdraw(nullptr);
    } else if (type == "start") {
        // The verification may answer after this home is gone. The handle then skips Close, but
        // the game starts all the same.
        Handle<UIGameHome> self(this);
        NxaNative::Compliance::TapSDKManager::Instance().VerifyThenStart(
            [self] {
                if (UIGameHome* home = self.get()) home->Close();
                UIGameFlow::StartGame();
            },
            &ShowTopMessage);
    }
}

void UIGameHome::CheckRealName() {
    Handle<UIGameHome> self(this);
    // If the home is gone by the time the check ends, no automatic step follows.
    NxaNative::Compliance::RealNameAuthCheck::Run([self] {
        if (UIGameHome* home = self.get()) home->CheckStart();
    });
}

void UIGameHome::CheckStart() {
    const bool canSign = UIEconomy::CanDailySign();
    // Once the flag is set, neither a game nor the daily board opens by itself.
    if (UIEconomy::firstPopDailyFlag()) return;
    GameSave::SaveData& save = GameSave::Data();
    // This case goes before the first play below, even on a new save. The limit is inclusive: a
    // total of 20 still qualifies, 21 does not.
    if (!UIEconomy::HasGetFirstBigRedpacket() && NxaNative::Ads::RPAdManagerWrapper::Instance().GetTotal() <= 20) {
        UIGameFlow::StartGame();
        AudioManager::Instance().PauseBGM();
        SetShown(false);
        StartCoroutine(FirstGameSequence());
        return;
    }
    if (save.level <= 0 && !save.firstPlayFlag) {
        // Marks the save before the level starts, so this branch is not taken again for the same
        // save.
        save.firstPlayFlag = true;
        UIGameFlow::StartGame();
        AudioManager::Instance().PauseBGM();
        SetShown(false);
        StartCoroutine(FirstPlaySequence());
        return;
    }
    // Set even when there is nothing to sign, so a later CheckStart stops at the top.
    UIEconomy::SetFirstPopDailyFlag(true);
    if (canSign) StartCoroutine(DailyBoardSequence());
}

Task UIGameHome::FirstGameSequence() {
    co_await Wait(0.5f);
    // No wait stands between the pause and the resume, so the level goes on within the same step
    // of the coroutine.
    UIGameFlow::PauseGame(false);
    UIGameFlow::ResumeGame();
}

Task UIGameHome::FirstPlaySequence() {
    co_await Wait(1.0f);
    UIGameFlow::PauseGame(false);
    // Counterpart of the PauseBGM call in CheckStart; the music is back before the tutorial opens.
    AudioManager::Instance().RemuseBGM();
    UIManager* ui = UIManager::Instance;
    UIPopTutorial* tutorial = ui ? ui->GetWindow<UIPopTutorial>() : nullptr;
    if (tutorial == nullptr) {
        // Without the tutorial the level must not stay paused behind an invisible home.
        GameSave::Data().firstPlayFlag = true;
        UIGameFlow::ResumeGame();
        Close();
        co_return;
    }
    Handle<UIGameHome> self(this);
    // The level stays paused until the tutorial calls back. Resuming does not depend on the home,
    // which may be gone by then; only closing it does.
    tutorial->Init([self] {
        GameSave::Data().firstPlayFlag = true;
        UIGameFlow::ResumeGame();
        if (UIGameHome* home = self.get()) home->Close();
    });
}

// CheckStart decided before the wait that signing is possible; it is not asked again here.
Task UIGameHome::DailyBoardSequence() {
    co_await Wait(1.0f);
    UIEconomy::OpenDailyBoard();
}
