/*
 * Builds tweens on one shared manager, giving each a getter, a setter, an end value and a
 * duration. The getters and setters hold plain pointers, so they depend on the liveness check in
 * the tween's target, supplied by TargetOf or, for Fade, built in place. The first call to Manager
 * also connects it to the frame loop.
 */
#include "play/standin/PlayTweens.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "play/standin/StandInImage.h"

using engine::PropertyTween;
using engine::Transform;
using engine::Vector3;

engine::TweenManager& PlayTweens::Manager() {
    static engine::TweenManager manager;
    // A static initialiser runs once, so the hook is added a single time; a second one would
    // advance every tween twice per frame. An engine reset kills all running tweens, while the
    // manager itself stays.
    static const bool hooked = [] {
        engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] { manager.Update(engine::Time::deltaTime()); });
        engine::Engine::onReset().Connect([] { manager.KillAll(); });
        return true;
    }();
    (void)hooked;
    return manager;
}

// The address identifies the target for Kill, and the handle, unlike that address, can tell when
// the transform is gone.
engine::TweenTarget PlayTweens::TargetOf(Transform& t) {
    engine::Handle<Transform> handle(&t);
    return engine::TweenTarget{&t, [handle] { return handle.alive(); }};
}

PropertyTween<Vector3>& PlayTweens::LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Manager().To<Vector3>(
        TargetOf(t), [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, end,
        duration);
}

PropertyTween<Vector3>& PlayTweens::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Manager().To<Vector3>(
        TargetOf(t), [p] { return p->position(); }, [p](const Vector3& v) { p->SetPosition(v); }, end, duration);
}

PropertyTween<Vector3>& PlayTweens::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Manager().To<Vector3>(
        TargetOf(t), [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, end, duration);
}

PropertyTween<Vector3>& PlayTweens::LocalRotate(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Manager().To<Vector3>(
        TargetOf(t), [p] { return p->localEulerAngles(); }, [p](const Vector3& v) { p->SetLocalEulerAngles(v); },
        end, duration);
}

// Shakes the local position with the same strength on all three axes.
engine::ShakeTween<Vector3>& PlayTweens::ShakePosition(Transform& t, float duration, float strength,
                                                       engine::ShakeOptions options) {
    Transform* p = &t;
    return Manager().Create<engine::ShakeTween<Vector3>>(
        TargetOf(t), [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); },
        Vector3(strength, strength, strength), duration, options);
}

// The target is the image, not its transform, so stopping a fade through Kill takes the image's
// pointer.
PropertyTween<float>& PlayTweens::Fade(StandInImage& image, float alpha, float duration) {
    engine::Handle<StandInImage> handle(&image);
    StandInImage* p = &image;
    return Manager().To<float>(
        engine::TweenTarget{p, [handle] { return handle.alive(); }}, [p] { return p->color().a; },
        [p](const float& a) { p->SetAlpha(a); }, alpha, duration);
}

engine::Sequence& PlayTweens::NewSequence(Transform& t) { return Manager().NewSequence(TargetOf(t)); }
