/*
 * Orbits and zooms by easing towards a target. Update turns drags and the scroll wheel into
 * targetEulerAngles and cameraScaler, and LateUpdate moves the transform and the lens part of the
 * way there in each frame. When input is skipped, the easing still goes on.
 */
#include "play/CameraSurround.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"

using namespace engine;

namespace {

// The shortest turn from a to b, in -180 .. 180.
float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    // From 170 to -170 the raw difference is -340, which becomes 20, the short way round.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Mathf::Clamp01(t); }

}  // namespace

void CameraSurround::Awake() {
    mCamera = GetComponentInChildren<Camera>(true);
    targetEulerAngles = transform().localEulerAngles();
    if (mCamera) {
        _originCameraFov = mCamera->fieldOfView;
        _originCameraSize = mCamera->orthographicSize;
    }
}

void CameraSurround::ResetCamera() { SetCameraState({0, 0, 0}, 1.0f); }

void CameraSurround::SetCameraState(Vector3 angles, float scaler) {
    targetEulerAngles = angles;
    cameraScaler = scaler;
}

bool CameraSurround::IsClickUI() const { return !EventSystem::RaycastAll(Input::PointerPosition()).empty(); }

void CameraSurround::Update() {
    if (!enableInput || (isUIBlock && IsClickUI())) return;
    const Vector2 p = Input::PointerPosition();
    const Vector3 pointer{p.x, p.y, 0};
    if (Input::GetButton(PointerButton::Primary)) {
        // The first frame of a press only records the pointer, so the view does not jump from an
        // old position; release restores the marker.
        if (!(_lastMousePosition == _defaultMousePos)) {
            Vector3 d = pointer - _lastMousePosition;
            if (!enableDragH) d.x = 0;
            if (!enableDragV) d.y = 0;
            d *= 0.2f;
            // A drag of 100 units becomes 20 and is held to 15 a frame; yaw 175 then goes to 190
            // and wraps to -170.
            const float dx = Mathf::Clamp(d.x, -15, 15), dy = Mathf::Clamp(d.y, -15, 15);
            float yaw = targetEulerAngles.y + dx;
            if (yaw > 180) yaw -= 360;
            if (yaw < -180) yaw += 360;
            targetEulerAngles.y = yaw;
            targetEulerAngles.x = Mathf::Clamp(targetEulerAngles.x - dy, limitBottom, limitTop);
        }
        _lastMousePosition = pointer;
    } else {
        _lastMousePosition = _defaultMousePos;
    }
    const float axis = Input::GetAxis("Mouse ScrollWheel");
    if (enableScroll && axis != 0)
        cameraScaler = Mathf::Clamp(cameraScaler + axis * 14 * Time::deltaTime(), 0.0f, 2.0f);
    if (Input::GetButtonDown(PointerButton::Middle)) ResetCamera();
}

void CameraSurround::LateUpdate() {
    // At 0.02 seconds a frame t is 0.16, so 16 percent of the remaining gap closes. The zoom
    // scales the lens values read in Awake, not the current ones.
    const float t = 8 * Time::deltaTime();
    Vector3 e = transform().localEulerAngles();
    e.x = LerpAngle(e.x, targetEulerAngles.x, t);
    e.y = LerpAngle(e.y, targetEulerAngles.y, t);
    transform().SetLocalEulerAngles(e);
    if (mCamera) {
        mCamera->orthographicSize = Mathf::Lerp(mCamera->orthographicSize, _originCameraSize * cameraScaler, t);
        mCamera->fieldOfView = Mathf::Lerp(mCamera->fieldOfView, _originCameraFov * cameraScaler, t);
    }
}
