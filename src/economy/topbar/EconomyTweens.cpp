#include "economy/topbar/EconomyTweens.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"
#include "engine/tween/PunchTween.h"

namespace NxaNative::RedPacket {
namespace {

engine::TweenTarget TargetOf(engine::GameObject& object) {
    engine::Handle<engine::GameObject> handle(object);
    return engine::TweenTarget{&object.transform(), [handle] { return handle.alive(); }};
}

}  // namespace

engine::TweenManager& EconomyTweens::Manager() {
    static engine::TweenManager* manager = [] {
        auto* made = new engine::TweenManager();  // lives for the process, as the frame loop does
        engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [made] { made->Update(engine::Time::deltaTime()); });
        engine::Engine::onReset().Connect([made] { made->KillAll(); });
        return made;
    }();
    return *manager;
}

engine::PropertyTween<float>& EconomyTweens::LocalMoveY(engine::GameObject& object, float y, float duration) {
    engine::Transform* t = &object.transform();
    return Manager()
        .To<float>(
            TargetOf(object), [t] { return t->localPosition().y; },
            [t](const float& v) {
                auto p = t->localPosition();
                p.y = v;
                t->SetLocalPosition(p);
            },
            y, duration)
        .SetEase(engine::Ease::Linear);
}

engine::PropertyTween<float>& EconomyTweens::Scale(engine::GameObject& object, float scale, float duration) {
    engine::Transform* t = &object.transform();
    return Manager().To<float>(
        TargetOf(object), [t] { return t->localScale().x; }, [t](const float& v) { t->SetLocalScale({v, v, v}); },
        scale, duration);
}

void EconomyTweens::Bob(engine::GameObject& object, float high, float low, float halfPeriod, std::string_view id) {
    Manager().Kill(id);
    Manager()
        .NewSequence(TargetOf(object))
        .Append(LocalMoveY(object, high, halfPeriod))
        .Append(LocalMoveY(object, low, halfPeriod))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetId(id);
}

void EconomyTweens::PunchScale(engine::GameObject& object, float punch, float duration, int vibrato,
                               float elasticity) {
    engine::Transform* t = &object.transform();
    Manager().Create<engine::PunchTween<engine::Vector3>>(
        TargetOf(object), [t] { return t->localScale(); }, [t](const engine::Vector3& v) { t->SetLocalScale(v); },
        engine::Vector3{punch, punch, punch}, duration, vibrato, elasticity);
}

void EconomyTweens::SetLocalY(engine::GameObject& object, float y) {
    auto p = object.transform().localPosition();
    p.y = y;
    object.transform().SetLocalPosition(p);
}

}  // namespace NxaNative::RedPacket
