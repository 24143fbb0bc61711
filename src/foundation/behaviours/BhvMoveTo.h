#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace NxaUtils {

// Moves towards a position or an object at a speed that grows by `acceleration` up to speedMax,
// facing the target; stops once within closeLimitRange on every axis unless followForever.
class BhvMoveTo : public engine::Component {
public:
    engine::Handle<engine::GameObject> targetObject;
    engine::Vector3 targetPos;
    bool activeAtStart = false;
    float speed = 1;
    float speedMax = 1;
    float acceleration = 0;
    bool isRotateToTarget = true;
    float closeLimitRange = 0.001f;
    bool followForever = false;
    engine::Signal<> OnFinishEvents;  // never raised

    void setSpeed(float newSpeed, float newSpeedMax, float accel);
    void MoveToObject(engine::GameObject* target);
    void MoveTo(engine::Vector3 position);
    void Stop() { _isRunning = false; }
    void UpdateTarget();
    void OnComplete() {}
    bool isRunning() const { return _isRunning; }

protected:
    void Start() override;
    void Update() override;

private:
    bool _isRunning = false;
};

}  // namespace NxaUtils
