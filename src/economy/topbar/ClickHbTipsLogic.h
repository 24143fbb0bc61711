#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/flow/Task.h"

namespace engine {
class GameObject;
}

namespace NxaNative::RedPacket {

// The rapid-tap tips window: opens with a native ad a moment later and closes with a punch of
// its button.
class ClickHbTipsLogic : public engine::Component {
public:
    static constexpr float kAdDelay = 0.2f;

    std::function<void()> playOpen;
    std::function<void()> playClose;

    void Init();
    void OnClickClose(engine::GameObject* button);

private:
    engine::Task ShowAdLater();
};

}  // namespace NxaNative::RedPacket
