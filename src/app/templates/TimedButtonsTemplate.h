#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UITopState;

namespace templates {

// The top bar's two timed red packets, in the lower corners beside the item bar: the online
// countdown (glow, bobbing packet, time) on the left and the rapid-tap packet (hand, bar,
// cool-down mask, floating reward) on the right. Coins of a full bar fly to `cashIcon`.
class TimedButtonsTemplate {
public:
    static void Add(UITopState& window, engine::Transform* root, engine::GameObject* cashIcon);
};

}  // namespace templates
