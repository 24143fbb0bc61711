#include "services/ads/UITestInterstitial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "services/ads/BaseAdManager.h"
#include "ui/UIManager.h"

using NxaNative::Ads::BaseAdManager;

void UITestInterstitial::Install() { Install(BaseAdManager::Shared()); }

void UITestInterstitial::Install(BaseAdManager& ads) {
    using NxaUtils::AudioManager;
    ads.SetMusicControl({[] { AudioManager::Instance().PauseBGM(); },
                         // Not made again just to resume while the game is being torn down.
                         [] {
                             if (AudioManager::HasInstance()) AudioManager::Instance().RemuseBGM();
                         }});
    ads.SetTestWindow([&ads] {
        UITestInterstitial* window =
            UIManager::Instance ? UIManager::Instance->OpenWindow<UITestInterstitial>() : nullptr;
        if (window) window->Init([&ads] { ads.OnTestButtonDown(); });
        return window != nullptr;
    });
}

void UITestInterstitial::Init(std::function<void()> onButton) {
    onButtonDown = std::move(onButton);
    if (engine::Text* title = titleText.get()) title->SetText(BaseAdManager::kTestWindowTitle);
}

void UITestInterstitial::OnDestroy() {
    // Gone with its scene while up: the ad ends with it, or no later ad could begin.
    auto callback = std::move(onButtonDown);
    onButtonDown = nullptr;
    if (callback) callback();
}

void UITestInterstitial::OnButtonDown() {
    auto callback = std::move(onButtonDown);
    onButtonDown = nullptr;
    gameObject().SetActive(false);
    if (callback) callback();
}
