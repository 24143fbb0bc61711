/*
 * Drives the settings window: it refreshes the switches and version text on opening, and its
 * buttons open a document or close the window and hand over to the game flow. An unrecognised type
 * just plays the click.
 */
#include "ui/screens/UIGameSettings.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "ui/UIGameFlow.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/UIPopPrivacyWindow.h"

void UIGameSettings::Init() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
    UpdateSettingState();
    if (engine::Text* t = versionText.get()) t->SetText("版本号: " + engine::Platform::Current().AppVersion());
}

void UIGameSettings::Close() {
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationOut();
}

void UIGameSettings::OnButtonDown(const std::string& type) {
    NxaUtils::AudioManager::Instance().Play("click", 1, false);
    if (type == "agreement") {
        // The address is the one UILoader copied from the economy configuration at start-up. The
        // window stays open behind the document.
        engine::Platform::Current().OpenURL(UIPopPrivacyWindow::URL_User_Agreement);
    } else if (type == "privacy") {
        engine::Platform::Current().OpenURL(UIPopPrivacyWindow::URL_Privacy_Policy);
    } else if (type == "close") {
        // Starts the fade only; the game resumes immediately.
        Close();
        UIGameFlow::ResumeGame();
    } else if (type == "replay") {
        Close();
        UIGameFlow::RestartGame();
    } else if (type == "home") {
        Close();
        UIGameFlow::GoHome();
    }
}
