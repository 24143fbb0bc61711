#include "economy/topbar/EconomyTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace NxaNative::RedPacket {

engine::TweenManager& EconomyTweens::Manager() { return engine::Tweens::Manager(); }

engine::PropertyTween<float>& EconomyTweens::LocalMoveY(engine::GameObject& object, float y, float duration) {
    return engine::Tweens::LocalMoveY(object.transform(), y, duration).SetEase(engine::Ease::Linear);
}

engine::Tweens::Vec3Tween& EconomyTweens::Scale(engine::GameObject& object, float scale, float duration) {
    return engine::Tweens::Scale(object.transform(), scale, duration);
}

void EconomyTweens::Bob(engine::GameObject& object, float high, float low, float halfPeriod, std::string_view id) {
    Manager().Kill(id);
    engine::Tweens::Sequence(object.transform())
        .Append(LocalMoveY(object, high, halfPeriod))
        .Append(LocalMoveY(object, low, halfPeriod))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetId(id);
}

void EconomyTweens::PunchScale(engine::GameObject& object, float punch, float duration, int vibrato, float elasticity) {
    engine::Tweens::PunchScale(object.transform(), engine::Vector3{punch, punch, punch}, duration, vibrato, elasticity);
}

void EconomyTweens::SetLocalY(engine::GameObject& object, float y) {
    auto p = object.transform().localPosition();
    p.y = y;
    object.transform().SetLocalPosition(p);
}

}  // namespace NxaNative::RedPacket
