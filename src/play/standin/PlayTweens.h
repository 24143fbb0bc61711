#pragma once
// Stand-in for the engine's tween builders until they land: one process-wide manager advanced in
// the frame loop's tween phase, and the few builders level play uses. Every tween's target is the
// transform (or image) it drives, so it is dropped once that object is freed.
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

class StandInImage;

class PlayTweens {
public:
    static engine::TweenManager& Manager();

    static engine::PropertyTween<engine::Vector3>& LocalMove(engine::Transform& t, engine::Vector3 end, float duration);
    // World position.
    static engine::PropertyTween<engine::Vector3>& Move(engine::Transform& t, engine::Vector3 end, float duration);
    static engine::PropertyTween<engine::Vector3>& Scale(engine::Transform& t, engine::Vector3 end, float duration);
    // Local Euler degrees, exactly as given.
    static engine::PropertyTween<engine::Vector3>& LocalRotate(engine::Transform& t, engine::Vector3 end,
                                                               float duration);
    static engine::ShakeTween<engine::Vector3>& ShakePosition(engine::Transform& t, float duration, float strength,
                                                              engine::ShakeOptions options);
    static engine::PropertyTween<float>& Fade(StandInImage& image, float alpha, float duration);
    static engine::Sequence& NewSequence(engine::Transform& t);

    static int Kill(const void* targetOrId, bool complete = false) { return Manager().Kill(targetOrId, complete); }

private:
    static engine::TweenTarget TargetOf(engine::Transform& t);
};
