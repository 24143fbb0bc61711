#pragma once
// The local ad manager's stand-in for an interstitial: a plain window over the whole screen with
// one big "开始" button. Pressing it tells the ad manager the ad is over and hides the window.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace NxaNative::Ads {
class BaseAdManager;
}

class UITestInterstitial : public engine::Component {
public:
    engine::Handle<engine::Text> titleText;

    // The game's local ad manager shows this window through the scene's window manager and
    // pauses the music while it is up.
    static void Install();
    static void Install(NxaNative::Ads::BaseAdManager& ads);

    void Init(std::function<void()> onButton);
    // Its button.
    void OnButtonDown();

protected:
    void OnDestroy() override;

private:
    std::function<void()> onButtonDown;
};
