/*
 * Turns requests such as move, scale or punch on a transform into tweens held by one shared
 * manager. Each transform builder picks a getter and setter pair at compile time and passes it to
 * Drive, DriveAxis or Make, which bind it to the given transform and register the tween with that
 * transform as its target. The returned reference is meant for chaining setters at once. Values
 * change only when the manager updates, which Attach hooks into the frame loop. Kill and
 * IsTweening ask the same manager, turning scene objects into their target key first.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineAttachment.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Getter and setter of one transform property, bound to that transform.
template <class T, auto Get, auto Set>
PropertyTween<T>& Drive(Transform& t, T to, float duration) {
    // The lambdas hold a plain reference to the transform, so the target must describe that same
    // transform: its liveness check is what gets the tween dropped once the transform is gone.
    return Tweens::Manager().To<T>(
        TweenTargets::Of(t), [&t] { return (t.*Get)(); }, [&t](const T& v) { (t.*Set)(v); }, to, duration);
}

// One axis (0 x, 1 y, 2 z) of a vector property.
template <int Axis, auto Get, auto Set>
PropertyTween<float>& DriveAxis(Transform& t, float to, float duration) {
    auto get = [&t] {
        const Vector3 v = (t.*Get)();
        return Axis == 0 ? v.x : (Axis == 1 ? v.y : v.z);
    };
    // Reads the vector again on every write, so the other two axes keep whatever was set meanwhile
    // and tweens on different axes can overlap. With Axis 0, value 5 and a current (1, 2, 3), it
    // writes (5, 2, 3).
    auto set = [&t](const float& value) {
        Vector3 v = (t.*Get)();
        (Axis == 0 ? v.x : (Axis == 1 ? v.y : v.z)) = value;
        (t.*Set)(v);
    };
    return Tweens::Manager().To<float>(TweenTargets::Of(t), get, set, to, duration);
}

// For kinds that need more than an end value and a duration. Create puts the manager first, then
// come target, getter and setter, so args must follow the order of the rest of Kind's constructor.
template <class Kind, auto Get, auto Set, class... Args>
Kind& Make(Transform& t, Args&&... args) {
    return Tweens::Manager().Create<Kind>(
        TweenTargets::Of(t), [&t] { return (t.*Get)(); }, [&t](const Vector3& v) { (t.*Set)(v); },
        std::forward<Args>(args)...);
}

// Used as template arguments, so the lambdas capture only the transform. Taking the address with
// auto compiles only while the Transform method has no overloads.
constexpr auto kPos = &Transform::position;
constexpr auto kSetPos = &Transform::SetPosition;
constexpr auto kLocal = &Transform::localPosition;
constexpr auto kSetLocal = &Transform::SetLocalPosition;
constexpr auto kScale = &Transform::localScale;
constexpr auto kSetScale = &Transform::SetLocalScale;
constexpr auto kEuler = &Transform::localEulerAngles;
constexpr auto kSetEuler = &Transform::SetLocalEulerAngles;

}  // namespace

// The first call creates the manager, so tweens can be built before Attach; they wait until
// something calls Update.
TweenManager& Tweens::Manager() {
    // Never destroyed, like the rest of the engine's state: objects freed at exit may still ask.
    static TweenManager& manager = *new TweenManager;
    return manager;
}

namespace {

EngineAttachment& Attached() {
    static EngineAttachment& attachment = *new EngineAttachment;
    return attachment;
}

}  // namespace

// The delta time is read each time the phase runs, not once here.
void Tweens::Attach() {
    Attached().Attach(
        FramePhase::Tweens, [] { Manager().Update(Time::deltaTime()); }, [] { Manager().Clear(); });
}

void Tweens::Detach() { Attached().Detach(); }

Tweens::Vec3Tween& Tweens::Move(Transform& t, Vector3 to, float d) { return Drive<Vector3, kPos, kSetPos>(t, to, d); }
Tweens::FloatTween& Tweens::MoveX(Transform& t, float to, float d) { return DriveAxis<0, kPos, kSetPos>(t, to, d); }
Tweens::FloatTween& Tweens::MoveY(Transform& t, float to, float d) { return DriveAxis<1, kPos, kSetPos>(t, to, d); }
Tweens::FloatTween& Tweens::MoveZ(Transform& t, float to, float d) { return DriveAxis<2, kPos, kSetPos>(t, to, d); }

Tweens::Vec3Tween& Tweens::LocalMove(Transform& t, Vector3 to, float d) {
    return Drive<Vector3, kLocal, kSetLocal>(t, to, d);
}
Tweens::FloatTween& Tweens::LocalMoveX(Transform& t, float to, float d) {
    return DriveAxis<0, kLocal, kSetLocal>(t, to, d);
}
Tweens::FloatTween& Tweens::LocalMoveY(Transform& t, float to, float d) {
    return DriveAxis<1, kLocal, kSetLocal>(t, to, d);
}
Tweens::FloatTween& Tweens::LocalMoveZ(Transform& t, float to, float d) {
    return DriveAxis<2, kLocal, kSetLocal>(t, to, d);
}

Tweens::Vec3Tween& Tweens::Scale(Transform& t, Vector3 to, float d) {
    return Drive<Vector3, kScale, kSetScale>(t, to, d);
}
// All three axes head for the same value, even from an uneven scale: 0.8 becomes (0.8, 0.8, 0.8).
Tweens::Vec3Tween& Tweens::Scale(Transform& t, float to, float d) { return Scale(t, Vector3(to, to, to), d); }
Tweens::FloatTween& Tweens::ScaleX(Transform& t, float to, float d) {
    return DriveAxis<0, kScale, kSetScale>(t, to, d);
}
Tweens::FloatTween& Tweens::ScaleY(Transform& t, float to, float d) {
    return DriveAxis<1, kScale, kSetScale>(t, to, d);
}

RotationTween<Vector3>& Tweens::LocalRotate(Transform& t, Vector3 to, float d, RotateMode mode) {
    return Make<RotationTween<Vector3>, kEuler, kSetEuler>(t, to, d, mode);
}

// Drives the local position, so a moving parent still carries the transform along during the
// punch.
PunchTween<Vector3>& Tweens::PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Make<PunchTween<Vector3>, kLocal, kSetLocal>(t, punch, d, vibrato, elasticity);
}
PunchTween<Vector3>& Tweens::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Make<PunchTween<Vector3>, kScale, kSetScale>(t, punch, d, vibrato, elasticity);
}
PunchTween<Vector3>& Tweens::PunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Make<PunchTween<Vector3>, kEuler, kSetEuler>(t, punch, d, vibrato, elasticity);
}

// Callers give the duration before the strength, but the tween's constructor takes the strength
// first.
ShakeTween<Vector3>& Tweens::ShakePosition(Transform& t, float d, Vector3 strength, ShakeOptions options) {
    return Make<ShakeTween<Vector3>, kLocal, kSetLocal>(t, strength, d, options);
}
ShakeTween<Vector3>& Tweens::ShakeRotation(Transform& t, float d, Vector3 strength, ShakeOptions options) {
    return Make<ShakeTween<Vector3>, kEuler, kSetEuler>(t, strength, d, options);
}

JumpTween<Vector3>& Tweens::Jump(Transform& t, Vector3 to, float height, int jumps, float d) {
    return Make<JumpTween<Vector3>, kPos, kSetPos>(t, to, height, jumps, d);
}
JumpTween<Vector3>& Tweens::LocalJump(Transform& t, Vector3 to, float height, int jumps, float d) {
    return Make<JumpTween<Vector3>, kLocal, kSetLocal>(t, to, height, jumps, d);
}

// Goes through Key because a base-class pointer can differ from the whole-object address under
// which the tween was indexed.
int Tweens::Kill(const Object* targetOrId, bool complete) {
    return Manager().Kill(TweenTargets::Key(targetOrId), complete);
}
// The address is used as it stands, so it must equal the one given as target key or object id.
int Tweens::Kill(const void* targetOrId, bool complete) { return Manager().Kill(targetOrId, complete); }
int Tweens::Kill(std::string_view id, bool complete) { return Manager().Kill(id, complete); }
int Tweens::KillAll(bool complete) { return Manager().KillAll(complete); }
bool Tweens::IsTweening(const Object* targetOrId) { return Manager().IsTweening(TweenTargets::Key(targetOrId)); }
bool Tweens::IsTweening(std::string_view id) { return Manager().IsTweening(id); }

}  // namespace engine
