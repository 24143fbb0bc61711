/*
 * Maps points between world, view and screen for a viewport that is a fraction of the platform's
 * screen. Going out, a world point passes through worldToCameraMatrix, then projectionMatrix, then
 * the pixel rectangle; ScreenToWorldPoint walks back with plain trigonometry instead of a matrix
 * inverse, so a change to the projection has to be made in both places. Enabling and disabling
 * keep the registry that main() searches.
 */
#include "engine/world/Camera.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : WorldRegistry<Camera>::All())
        if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

void Camera::OnEnable() { WorldRegistry<Camera>::Add(this); }
void Camera::OnDisable() { WorldRegistry<Camera>::Remove(this); }

Rect Camera::pixelRect() const {
    const PixelSize screen = Platform::Current().ScreenSize();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect p = pixelRect();
    // A viewport without height gets 1, which avoids dividing by zero here.
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    Matrix4x4 p;
    const float n = nearClipPlane, f = farClipPlane, a = aspect();
    if (orthographic) {
        p.m[0][0] = 1.0f / (orthographicSize * a);
        p.m[1][1] = 1.0f / orthographicSize;
        // These two terms map view depth linearly, near to -1 and far to 1.
        p.m[2][2] = 2.0f / (f - n);
        p.m[2][3] = -(f + n) / (f - n);
    } else {
        const float t = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad / 2);
        p.m[0][0] = t / a;
        p.m[1][1] = t;
        p.m[2][2] = (f + n) / (f - n);
        // With w equal to z, depth n gives -n / n = -1 and depth f gives f / f = 1.
        p.m[2][3] = -2 * f * n / (f - n);
        p.m[3][2] = 1;
        p.m[3][3] = 0;
    }
    return p;
}

Vector3 Camera::ViewToScreen(Vector3 v) const { return ViewToScreen(v, projectionMatrix(), pixelRect()); }

Vector3 Camera::ViewToScreen(Vector3 v, const Matrix4x4& p, const Rect& r) {
    const float cx = p.m[0][0] * v.x + p.m[0][1] * v.y + p.m[0][2] * v.z + p.m[0][3];
    const float cy = p.m[1][0] * v.x + p.m[1][1] * v.y + p.m[1][2] * v.z + p.m[1][3];
    const float w = p.m[3][0] * v.x + p.m[3][1] * v.y + p.m[3][2] * v.z + p.m[3][3];
    // A point in the camera's own plane has w = 0 in perspective and lands on the viewport's
    // centre. Behind the camera w is negative and x and y come out mirrored, so callers need to
    // look at the returned z.
    const float iw = std::fabs(w) > 1e-12f ? 1.0f / w : 0.0f;
    return {r.x + (cx * iw + 1) / 2 * r.width, r.y + (cy * iw + 1) / 2 * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewToScreen(worldToCameraMatrix().MultiplyPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    const float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
    const float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
    // Half the view's height at that depth: 60 degrees at z = 10 gives 10 * tan(30°), about 5.77.
    const float halfH = orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * Mathf::Deg2Rad / 2);
    const Vector3 view{nx * halfH * aspect(), ny * halfH, screen.z};
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).MultiplyPoint(view);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {onNear, transform().rotation() * Vector3::forward()};
    // Perspective rays fan out from the eye, so nearClipPlane must not be 0: the near point would
    // coincide with the eye and leave no direction.
    return {onNear, onNear - transform().position()};
}

}  // namespace engine
