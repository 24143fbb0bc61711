/*
 * Each frame eases the camera towards a point that Wanted derives from the target's position and
 * heading. Follow and UnFollow set the target, offset and running flag together, and Update does
 * nothing without both flag and target. SetLookAtDelay and SetRotateSpeedUp switch a mode on at
 * once and schedule the call that switches it off.
 */
#include "foundation/behaviours/BhvCameraFollow.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/LookRotation.h"

namespace NxaUtils {

using engine::Vector3;
namespace Mathf = engine::Mathf;

namespace {

// Yaw in degrees, 0 along +z and 90 along +x; the target's pitch and roll hardly matter, as only
// the flat part of its forward is used.
float Heading(const engine::Transform& t) {
    const Vector3 f = t.rotation() * Vector3::forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

// Takes the shorter way round: from 350 to 10 the difference of -340 becomes 20, so halfway is
// 360. A large t stops at b.
float LerpAngle(float a, float b, float t) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * Mathf::Clamp01(t);
}

}  // namespace

void BhvCameraFollow::Start() {
    if (followAtStart && followTarget) Follow(followTarget.get(), Vector3::zero());
}

void BhvCameraFollow::Follow(engine::Transform* target, Vector3 offset) {
    followTarget = target;
    pinOffset = offset;
    isFollow = true;
}

void BhvCameraFollow::UnFollow() {
    followTarget.reset();
    pinOffset = Vector3::zero();
    isFollow = false;
}

// Only the heading turns the offset, so a pitching or rolling target does not swing the camera.
Vector3 BhvCameraFollow::Wanted(const engine::Transform& target) const {
    return target.position() + engine::Quaternion::Euler(0, Heading(target), 0) * pinOffset;
}

void BhvCameraFollow::ForceSetPostion() {
    if (const engine::Transform* t = followTarget.get()) transform().SetPosition(Wanted(*t));
}

void BhvCameraFollow::SetLookAtDelay(float time) {
    isLookAt = true;
    Invoke([this] { SetLookAtDefault(); }, time);
}

void BhvCameraFollow::SetRotateSpeedUp(float time) {
    // The factor scales the step shared by rotation and position, so the camera also moves faster.
    followLerpSpeedPlus = 5;
    Invoke([this] { SetRotateLerpDefault(); }, time);
}

void BhvCameraFollow::Update() {
    const engine::Transform* t = followTarget.get();
    if (!isFollow || !t) return;
    const float k = followLerpSpeed * followLerpSpeedPlus * engine::Time::deltaTime();
    if (isLookAt) {
        // Aims from the position held before this frame's move.
        transform().SetRotation(engine::LookRotation(t->position() - transform().position()));
    } else {
        const Vector3 e = transform().eulerAngles();
        transform().SetEulerAngles({LerpAngle(e.x, defaultRotation.x, k), LerpAngle(e.y, Heading(*t), k),
                                    LerpAngle(e.z, defaultRotation.z, k)});
    }
    transform().SetPosition(Vector3::Lerp(transform().position(), Wanted(*t), k));
}

}  // namespace NxaUtils
