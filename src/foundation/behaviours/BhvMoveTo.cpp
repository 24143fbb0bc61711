/*
 * MoveTo and MoveToObject choose the target and start the motion; Update then refreshes the
 * target, adjusts the speed and takes one step. Speed is not reset between moves, so what was
 * gained on one carries into the next.
 */
#include "foundation/behaviours/BhvMoveTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/LookRotation.h"

namespace NxaUtils {

using engine::Vector3;

void BhvMoveTo::Start() {
    if (activeAtStart) _isRunning = true;
}

void BhvMoveTo::setSpeed(float newSpeed, float newSpeedMax, float accel) {
    speed = newSpeed;
    speedMax = newSpeedMax;
    acceleration = accel;
}

void BhvMoveTo::MoveToObject(engine::GameObject* target) {
    targetObject = target;
    _isRunning = true;
}

void BhvMoveTo::MoveTo(Vector3 position) {
    // Otherwise UpdateTarget would overwrite the fixed position with the old object's.
    targetObject.reset();
    targetPos = position;
    _isRunning = true;
}

void BhvMoveTo::UpdateTarget() {
    // When the object is gone, targetPos keeps its last known place and the motion carries on
    // there.
    if (engine::GameObject* t = targetObject.get()) targetPos = t->transform().position();
}

void BhvMoveTo::Update() {
    if (!_isRunning) return;
    UpdateTarget();
    const float dt = engine::Time::deltaTime();
    // The floor of 0 lets a negative acceleration brake to a halt without reversing.
    speed = std::max(0.0f, std::min(speed + dt * acceleration, speedMax));
    const Vector3 pos = transform().position();
    const Vector3 to = targetPos - pos;
    if (std::fabs(to.x) <= closeLimitRange && std::fabs(to.y) <= closeLimitRange &&
        std::fabs(to.z) <= closeLimitRange && !followForever)
        _isRunning = false;  // this frame still moves
    if (dt == 0 || speed == 0) return;
    const float distance = to.magnitude();
    const float step = dt * speed;
    // Lands on the target when the step would reach or pass it, which also avoids dividing by a
    // zero distance.
    transform().SetPosition(step < distance ? pos + to * (step / distance) : targetPos);
    if (isRotateToTarget && distance > 0) transform().SetRotation(engine::LookRotation(to));
}

}  // namespace NxaUtils
