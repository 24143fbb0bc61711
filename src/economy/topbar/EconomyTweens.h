#pragma once

#include <string_view>

#include "engine/tween/Tweens.h"

namespace engine {
class GameObject;
}

namespace NxaNative::RedPacket {

// The top bar's small motions, on the game's shared tween manager.
class EconomyTweens {
public:
    static engine::TweenManager& Manager();
    // A linear move of the object's local y.
    static engine::PropertyTween<float>& LocalMoveY(engine::GameObject& object, float y, float duration);
    // The object's local scale, uniformly.
    static engine::Tweens::Vec3Tween& Scale(engine::GameObject& object, float scale, float duration);
    // A looping linear move of the local y to `high` and back to `low`, registered under `id`.
    static void Bob(engine::GameObject& object, float high, float low, float halfPeriod, std::string_view id);
    static void SetLocalY(engine::GameObject& object, float y);
    // Kicks the local scale by `punch` and swings it back.
    static void PunchScale(engine::GameObject& object, float punch, float duration, int vibrato, float elasticity);
};

}  // namespace NxaNative::RedPacket
