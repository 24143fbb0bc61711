#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace NxaNative::RedPacket {

// The red packet window's rules: open the packet (free, or through a video) or decline it with
// the close cross, which appears after three seconds and only for players above 20 yuan. The
// caller's callback is answered exactly once: true once the money window of an opened packet
// has closed, false when it was declined or the video failed.
class GetRedpacketLogic : public engine::Component {
public:
    static constexpr float kCrossDelay = 3.0f;
    // From this saved level index on a native ad sits under the window.
    static constexpr int kNativeAdFromLevel = 3;

    float _timer = kCrossDelay;
    // The close cross; optional.
    engine::GameObject* Xobj = nullptr;
    std::string redpacketNameText;
    bool isFreeOpen = false;
    bool showNativeAd = true;

    // Window effects, each optional.
    std::function<void()> playOpen;
    std::function<void()> playClose;
    std::function<void()> bringToFront;

    void Init(std::function<void(bool)> callback, const std::string& redPacketName, bool isFreeOpen);
    void OnClickOpenHB();
    void OnClickX();
    void Close();
    void AutoClose();
    void HideWindow();
    void GiveUpRedpacket();

    bool crossShown() const { return crossShown_; }

protected:
    void Update() override;

private:
    using Answer = std::shared_ptr<std::function<void(bool)>>;
    static void Reply(const Answer& answer, bool opened);
    static void OnOpened(const Answer& answer);
    void SetCross(bool shown);

    Answer answer_;
    bool chosen_ = false;  // the player has opened or declined; later taps are ignored
    bool crossShown_ = false;
};

}  // namespace NxaNative::RedPacket
