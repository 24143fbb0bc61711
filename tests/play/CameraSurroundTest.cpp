/*
 * Drives a CameraSurround orbit with simulated pointer and wheel input at a fixed 60 frames a
 * second and checks its angles and zoom. Input changes target angles and a zoom factor at once,
 * while the pivot and the camera ease after them. Tests therefore compare targets right after a
 * drag, but let 120 frames pass before they read the transform or the field of view.
 */
#include "play/CameraSurround.h"

#include <gtest/gtest.h>

#include "app/RunReset.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"

namespace {

using namespace engine;

class CameraSurroundTest : public ::testing::Test {
protected:
    CameraSurroundTest() {
        // Resetting before the first object is created and again in the destructor keeps engine
        // state from leaking between tests.
        app::RunReset();
        pivot = GameObject::Create("pivot");
        GameObject* eye = GameObject::Create("eye", &pivot->transform());
        camera = &eye->AddComponent<Camera>();
        camera->fieldOfView = 50;
        camera->orthographicSize = 4;
        orbit = &pivot->AddComponent<CameraSurround>();
        // Leaves room above the 15 degrees a single drag frame can add, so the pitch cases meet
        // the per-frame cap and not this limit.
        orbit->limitTop = 30;
    }
    ~CameraSurroundTest() override { app::RunReset(); }

    // Press, then one frame later move by `by` in one step.
    void DragOnce(Vector2 from, Vector2 by) {
        // The press gets a frame of its own so that the whole movement falls into one later frame,
        // where the per-frame cap applies once.
        Input::PressButton(from);
        driver.RunFrames(1);
        Input::MovePointer(from + by);
        driver.RunFrames(1);
        Input::ReleaseButton(from + by);
        driver.RunFrames(1);
    }

    FixedStepDriver driver{1.0f / 60.0f};
    GameObject* pivot = nullptr;
    Camera* camera = nullptr;
    CameraSurround* orbit = nullptr;
};

TEST_F(CameraSurroundTest, ADragTurnsByAFifthOfItsLengthUpToFifteenDegreesAFrame) {
    struct Case {
        Vector2 by;
        float yaw, pitch;
    };
    const Case cases[] = {
        {{200, 0}, 15, 0},    // 40 clamped to 15
        {{40, 0}, 8, 0},      // 8
        {{-60, 0}, -12, 0},   // to the left
        {{0, -50}, 0, 10},    // pointer down: pitch up
        {{0, 100}, 0, 0},     // pitch never below limitBottom
        {{0, -1000}, 0, 15},  // one frame at most 15
    };
    for (const Case& c : cases) {
        // Starting each case from zero keeps the turns from adding up.
        orbit->SetCameraState({0, 0, 0}, 1);
        DragOnce({360, 600}, c.by);
        EXPECT_FLOAT_EQ(orbit->targetEulerAngles.y, c.yaw) << c.by.x << ", " << c.by.y;
        EXPECT_FLOAT_EQ(orbit->targetEulerAngles.x, c.pitch) << c.by.x << ", " << c.by.y;
    }
    // The pivot eases after its target.
    orbit->SetCameraState({0, 0, 0}, 1);
    // Lets the pivot settle from the earlier cases, so the final 15 degrees come from this drag
    // alone.
    driver.RunFrames(120);
    DragOnce({360, 600}, {200, 0});
    driver.RunFrames(120);
    EXPECT_NEAR(pivot->transform().localEulerAngles().y, 15, 0.01f);
}

TEST_F(CameraSurroundTest, YawWrapsIntoHalfTurnsAndDisabledAxesStay) {
    orbit->SetCameraState({0, 175, 0}, 1);
    DragOnce({360, 600}, {200, 0});
    // 175 + 15 = 190, which wraps to 190 - 360 = -170.
    EXPECT_FLOAT_EQ(orbit->targetEulerAngles.y, -170);
    orbit->enableDragH = false;
    DragOnce({360, 600}, {200, -50});
    EXPECT_FLOAT_EQ(orbit->targetEulerAngles.y, -170);
    // The sideways part is dropped while the vertical -50 still gives 50 / 5 = 10 degrees of
    // pitch.
    EXPECT_FLOAT_EQ(orbit->targetEulerAngles.x, 10);
    orbit->enableInput = false;
    DragOnce({360, 600}, {0, -50});
    EXPECT_FLOAT_EQ(orbit->targetEulerAngles.x, 10);
}

TEST_F(CameraSurroundTest, HoweverLongTheWheelTurnsTheZoomStaysWithinZeroAndTwo) {
    for (int k = 0; k < 600; ++k) {
        // Five notches add 5 x 0.1 x 14 / 60, about 0.117 a frame, so the limit is reached within
        // some nine frames and the remaining ones push against it.
        Input::ScrollWheel(5);
        driver.RunFrames(1);
        ASSERT_LE(orbit->cameraScaler, 2.0f);
    }
    EXPECT_FLOAT_EQ(orbit->cameraScaler, 2.0f);
    // The zoom factor multiplies both starting values: 50 x 2 = 100 and 4 x 2 = 8.
    EXPECT_NEAR(camera->fieldOfView, 100, 0.01f);
    EXPECT_NEAR(camera->orthographicSize, 8, 0.01f);
    for (int k = 0; k < 600; ++k) {
        Input::ScrollWheel(-5);
        driver.RunFrames(1);
        ASSERT_GE(orbit->cameraScaler, 0.0f);
    }
    EXPECT_FLOAT_EQ(orbit->cameraScaler, 0.0f);
    // One notch is 0.1 on the axis: 0.1 x 14 x 1/60 of zoom.
    orbit->cameraScaler = 1;
    Input::ScrollWheel(1);
    driver.RunFrames(1);
    EXPECT_NEAR(orbit->cameraScaler, 1 + 0.1f * 14 / 60, 1e-5f);
}

TEST_F(CameraSurroundTest, AMiddleClickReturnsTheViewToZeroAnglesAndZoomOne) {
    DragOnce({360, 600}, {200, -75});
    Input::ScrollWheel(30);
    driver.RunFrames(60);
    // Confirms that the view really moved away first; otherwise the return to zero would prove
    // nothing.
    ASSERT_GT(pivot->transform().localEulerAngles().y, 10);
    ASSERT_GT(camera->fieldOfView, 55);
    Input::PressButton({360, 600}, PointerButton::Middle);
    driver.RunFrames(1);
    Input::ReleaseButton({360, 600}, PointerButton::Middle);
    // The targets jump back with the click itself, and the transform and field of view follow over
    // the next frames.
    EXPECT_EQ(orbit->targetEulerAngles, (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(orbit->cameraScaler, 1);
    driver.RunFrames(120);
    EXPECT_NEAR(pivot->transform().localEulerAngles().x, 0, 0.01f);
    EXPECT_NEAR(pivot->transform().localEulerAngles().y, 0, 0.01f);
    EXPECT_NEAR(camera->fieldOfView, 50, 0.01f);
}

}  // namespace
