/*
 * Shows a level's outcome and passes the player's choice to the game flow. Each choice starts the
 * closing animation first and moves on without waiting for it to end.
 */
#include "ui/screens/UIGameResult.h"

#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManager.h"
#include "ui/UIEconomy.h"
#include "ui/UIGameFlow.h"
#include "ui/UIPopAnimate.h"
#include "ui/widgets/UISwitchChild.h"

void UIGameResult::Init(bool isWinner) {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
    if (UISwitchChild* s = switchChild.get()) s->SetIndex(isWinner ? 1 : 0);
}

void UIGameResult::Close() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationOut();
}

void UIGameResult::OnButtonDown(const std::string& type) {
    NxaUtils::AudioManager::Instance().Play("click", 1, false);
    if (type == "replay") {
        Close();
        UIGameFlow::RestartGame();
    } else if (type == "home") {
        Close();
        UIGameFlow::GoHome();
    } else if (type == "next") {
        Close();
        // Counted only for "next", and before the new level is requested; replay and home leave
        // the count alone.
        UIEconomy::AddTodayOpenRedpacket();
        UIGameFlow::NextLevel();
    }
}
