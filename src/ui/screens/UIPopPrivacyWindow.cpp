/*
 * Shows the consent window, opens either document through the platform, stores an acceptance and
 * reports the answer to the callback given to Init.
 */
#include "ui/screens/UIPopPrivacyWindow.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "ui/UIPopAnimate.h"

bool UIPopPrivacyWindow::HasAgree() { return engine::SettingsStore::Shared().GetInt(kAgreeKey, 0) == 1; }

void UIPopPrivacyWindow::Init(std::function<void(bool)> onClose) {
    onWindowClose = std::move(onClose);
    if (auto* pop = GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
}

void UIPopPrivacyWindow::OnButtonDown(const std::string& type) {
    if (type == "agreement") {
        engine::Platform::Current().OpenURL(URL_User_Agreement);
    } else if (type == "privacy") {
        engine::Platform::Current().OpenURL(URL_Privacy_Policy);
    } else if (type == "agree") {
        // Stored before closing, so HasAgree is already true when the callback runs; a refusal
        // writes nothing.
        engine::SettingsStore::Shared().SetInt(kAgreeKey, 1);
        Close(true);
    } else if (type == "cancel") {
        Close(false);
    }
}

void UIPopPrivacyWindow::Close(bool result) {
    auto* pop = GetComponent<UIPopAnimate>();
    if (pop == nullptr) return;
    // The animation ends later, when this component may be gone, so the callback looks it up
    // through a handle.
    engine::Handle<UIPopPrivacyWindow> self(this);
    pop->callbackAction = [self, result] {
        if (UIPopPrivacyWindow* w = self.get(); w && w->onWindowClose) w->onWindowClose(result);
    };
    // Started last, so its end finds callbackAction already set.
    pop->OnPlayAnimationOut();
}
