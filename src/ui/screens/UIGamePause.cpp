/*
 * Handles the pause window's buttons. Close only starts the closing animation, so the resume,
 * restart or return home that follows it runs while the window is still fading.
 */
#include "ui/screens/UIGamePause.h"

#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManager.h"
#include "services/analytics/AnalyticsWrapper.h"
#include "ui/UIGameFlow.h"
#include "ui/UIPopAnimate.h"

void UIGamePause::Init() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
    // Redrawn on each opening, since the switches may have been changed in the settings window
    // meanwhile.
    UpdateSettingState();
}

void UIGamePause::Close() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationOut();
}

void UIGamePause::OnButtonDown(const std::string& type) {
    NxaUtils::AudioManager::Instance().Play("click", 1, false);
    if (type == "close") {
        Close();
        UIGameFlow::ResumeGame();
    } else if (type == "replay") {
        NxaNative::Analytics::AnalyticsWrapper::Instance().Report("chongwan");
        Close();
        UIGameFlow::RestartGame();
    } else if (type == "home") {
        Close();
        UIGameFlow::GoHome();
    }
}
