#pragma once
// An orbit view: on a pivot that carries a camera among its children, dragging with the primary
// pointer turns the pivot, the wheel zooms the camera (field of view and orthographic size) and
// the middle button resets the view; turning and zooming ease towards their targets each frame.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
}

class CameraSurround : public engine::Component {
public:
    float limitTop = 7.3f;
    float limitBottom = 0.0f;
    engine::Camera* mCamera = nullptr;
    engine::Vector3 targetEulerAngles;
    bool enableInput = true;
    bool isUIBlock = false;
    float dragSpeed = 1.0f, scrollSpeed = 1.0f;  // not used
    float cameraScaler = 1.0f;
    bool enableScroll = true;
    bool enableDragV = true;
    bool enableDragH = true;

    void ResetCamera();
    void SetCameraState(engine::Vector3 angles, float scaler);
    // Whether a UI element lies under the pointer.
    bool IsClickUI() const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    static constexpr engine::Vector3 kNoDrag{-1, -1, -1};
    engine::Vector3 _lastMousePosition = kNoDrag;
    engine::Vector3 _defaultMousePos = kNoDrag;
    float _originCameraFov = 60.0f, _originCameraSize = 5.0f;
};
