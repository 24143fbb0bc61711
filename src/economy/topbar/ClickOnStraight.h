#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The top bar's rapid-tap red packet: every tap fills the bar by 1/Fillweight and a full bar pays
// the service's small fixed reward. At cycle count 5 a tap opens the tips window with a 15 s
// cool-down; from count 11 a tap asks for a video that starts the counting over. The count
// lives in the economy record and is never reset daily.
class ClickOnStraight : public engine::Component {
public:
    static constexpr float kCoolDown = 15.0f;
    static constexpr int kTipsRound = 5;
    static constexpr int kVideoAfterRound = 10;

    // Taps per cycle, a setting of the button.
    int Fillweight = 8;
    float barFill = 0.0f;
    float BtnMaskFill = 0.0f;
    float CdTime = 0.0f;

    // Parts of the template, each optional. `root` is the button's root; it must not be the
    // object carrying this component, which keeps running to show it again.
    engine::GameObject* HandTrans = nullptr;
    engine::GameObject* BtnMask = nullptr;
    engine::GameObject* TxtMoney = nullptr;
    engine::GameObject* root = nullptr;
    // The bar and the cool-down mask pictures, each optional; their fills follow the values above.
    engine::Handle<engine::Image> barFillImage;
    engine::Handle<engine::Image> maskImage;
    // Effects: one particle per tap, and the burst of flying images of a full bar.
    std::function<void()> playParticle;
    std::function<void(int count)> flyBurst;
    // Around the video, each optional: the top bar pauses the level and resumes it.
    std::function<void()> onWindowOpen, onWindowClosed;

    void Init();
    void Tick();
    void OnClick();
    bool handShown() const { return handShown_; }
    bool maskShown() const { return maskShown_; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void ShowCredit();
    void ShowRewardText(float amount);
    void SetHand(bool shown);
    void SetMask(bool shown);

    int taps_ = 0;
    bool awaitingCredit_ = false;
    float balanceBefore_ = 0.0f;
    bool handShown_ = true;
    bool maskShown_ = false;
};
