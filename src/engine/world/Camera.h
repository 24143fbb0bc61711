#pragma once
// A view into the world: perspective (fieldOfView, vertical degrees) or orthographic
// (orthographicSize, half the view's height in world units), looking along its object's forward
// axis (+z) with +y up. Screen points are in screen pixels from the lower-left corner (the
// 720 x 1280 reference screen), z the distance in front of the camera. Enabled cameras draw in
// depth order before the UI canvases, into `rect` (normalised viewport).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/media/Rect.h"
#include "engine/world/Ray.h"

namespace engine {

class Camera : public Copyable<Camera> {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Rect rect{0, 0, 1, 1};
    // Fill the viewport with backgroundColor before drawing (for a view over another view).
    bool clearBackground = false;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // The enabled camera with the lowest depth (the first enabled among equals); null without one.
    static Camera* main();

    Rect pixelRect() const;
    float aspect() const;
    // World to view space (x right, y up, z forward), without scale.
    Matrix4x4 worldToCameraMatrix() const;
    // View space to clip space; w is the view depth for perspective and 1 for orthographic.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;

    // View-space point to screen (x, y) and view depth z.
    Vector3 ViewToScreen(Vector3 view) const;
    // The same with the projection and pixel rectangle worked out once for many points.
    static Vector3 ViewToScreen(Vector3 view, const Matrix4x4& projection, const Rect& pixels);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
