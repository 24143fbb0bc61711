/*
 * Checks the camera's conversions between world, screen and ray, and the choice of the main
 * camera. Make builds each camera with the same field of view and orthographic size, and the
 * expected numbers are worked out from those and a 720 x 1280 screen. Screen points have their
 * origin at the bottom left and carry the depth in front of the camera as z.
 */
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps cameras of one test out of the next; the main camera test
    // relies on starting with none.
    CameraTest() { Engine::Reset(); }
    ~CameraTest() override { Engine::Reset(); }

    Camera& Make(bool orthographic, Vector3 at, Vector3 euler) {
        GameObject* go = GameObject::Create("Camera");
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles(euler);
        Camera& c = go->AddComponent<Camera>();
        c.orthographic = orthographic;
        c.fieldOfView = 60;
        c.orthographicSize = 4;
        return c;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripInBothProjections) {
    const Vector3 worlds[] = {{0, 0, 0}, {1.5f, -0.7f, 2}, {-3, 2, 6}, {0.2f, 0.1f, -1}};
    for (bool ortho : {false, true}) {
        Camera& c = Make(ortho, {0.5f, 4, -8}, {25, 10, 0});
        for (const Vector3& w : worlds) {
            // The depth in s.z is what lets ScreenToWorldPoint find the one point on the line of
            // sight again.
            const Vector3 s = c.WorldToScreenPoint(w);
            ExpectNear(c.ScreenToWorldPoint(s), w);
            // The ray through that screen point passes through the world point.
            const Ray ray = c.ScreenPointToRay(s);
            // With a direction of length 1 this is the distance to the ray's closest point to w.
            // GetPoint gives back w only if the ray really runs through it.
            const float along = Vector3::Dot(w - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), w);
            EXPECT_GT(along, 0) << "ortho " << ortho;
        }
        DestroyImmediate(&c.gameObject());
    }
}

TEST_F(CameraTest, ProjectionsPutTheViewWhereTheSettingsSay) {
    // Looking along +z from the origin at the 720 x 1280 reference screen.
    Camera& p = Make(false, {0, 0, 0}, {0, 0, 0});
    ExpectNear(p.WorldToScreenPoint({0, 0, 5}), {360, 640, 5});
    // Half the vertical field of view up reaches the top edge.
    const float up = std::tan(30.0f * 3.14159265f / 180) * 10;
    // tan(30 degrees) x 10 is about 5.77 units up at depth 10, the top of a 60 degree view.
    ExpectNear(p.WorldToScreenPoint({0, up, 10}), {360, 1280, 10}, 1e-2f);
    // Twice as far, half as far from the centre.
    EXPECT_NEAR(p.WorldToScreenPoint({1, 0, 4}).x - 360, 2 * (p.WorldToScreenPoint({1, 0, 8}).x - 360), 1e-2f);
    DestroyImmediate(&p.gameObject());

    Camera& o = Make(true, {0, 0, 0}, {0, 0, 0});
    // The orthographic size is half the view's height, so y = 4 is the top edge at any depth.
    ExpectNear(o.WorldToScreenPoint({0, 4, 3}), {360, 1280, 3}, 1e-2f);
    ExpectNear(o.WorldToScreenPoint({0, 4, 30}), {360, 1280, 30}, 1e-2f);  // no perspective
    // Half the width is 4 x 720 / 1280 = 2.25 units, which lands on the right edge at 720.
    ExpectNear(o.WorldToScreenPoint({4 * 720.0f / 1280, 0, 1}), {720, 640, 1}, 1e-2f);
}

TEST_F(CameraTest, ViewportRectLimitsTheScreenArea) {
    Camera& c = Make(false, {0, 0, 0}, {0, 0, 0});
    // The right half and lower half of the screen: x 360..720 and y 0..640, with its centre at
    // (540, 320).
    c.rect = {0.5f, 0, 0.5f, 0.5f};
    const Vector3 centre = c.WorldToScreenPoint({0, 0, 3});
    EXPECT_NEAR(centre.x, 540, 1e-2f);
    EXPECT_NEAR(centre.y, 320, 1e-2f);
    ExpectNear(c.ScreenToWorldPoint(centre), {0, 0, 3});
}

TEST_F(CameraTest, MainIsTheEnabledCameraOfLowestDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& a = Make(false, {}, {});
    Camera& b = Make(false, {}, {});
    a.depth = 2;
    b.depth = -1;
    EXPECT_EQ(Camera::main(), &b);
    // An inactive object and, further down, a disabled component each take a camera out of the
    // choice, whatever its depth.
    b.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &a);
    a.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
