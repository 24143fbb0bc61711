/*
 * Checks how queued input turns into the state of a frame. Calls such as PressButton and
 * MovePointer only queue events; BeginFrame applies them and starts the down, up, wheel and text
 * values afresh, while held buttons and acceleration carry over. The state is static and shared by
 * the whole process, so the fixture clears it around each test. The tests step frames by calling
 * BeginFrame by hand, except the last, which runs the real frame loop.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/FrameLoop.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, NothingHappensBeforeTheFrameBegins) {
    Input::PressButton({10, 20});
    EXPECT_FALSE(Input::GetButtonDown(PointerButton::Primary));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{0, 0}));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown(PointerButton::Primary));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 20}));
}

TEST_F(InputTest, DownHeldUpAcrossFrames) {
    struct Expect {
        bool down, held, up;
    };
    Input::PressButton({1, 1}, PointerButton::Secondary);
    Input::BeginFrame();
    // Each frame's answers are copied at once, because the next BeginFrame replaces them.
    const Expect frame1{Input::GetButtonDown(PointerButton::Secondary), Input::GetButton(PointerButton::Secondary),
                        Input::GetButtonUp(PointerButton::Secondary)};
    Input::BeginFrame();
    const Expect frame2{Input::GetButtonDown(PointerButton::Secondary), Input::GetButton(PointerButton::Secondary),
                        Input::GetButtonUp(PointerButton::Secondary)};
    Input::ReleaseButton({2, 2}, PointerButton::Secondary);
    Input::BeginFrame();
    const Expect frame3{Input::GetButtonDown(PointerButton::Secondary), Input::GetButton(PointerButton::Secondary),
                        Input::GetButtonUp(PointerButton::Secondary)};
    EXPECT_TRUE(frame1.down && frame1.held && !frame1.up);
    EXPECT_TRUE(!frame2.down && frame2.held && !frame2.up);
    EXPECT_TRUE(!frame3.down && !frame3.held && frame3.up);
    EXPECT_FALSE(Input::GetButton(PointerButton::Primary)) << "buttons are separate";
}

TEST_F(InputTest, ATapWithinOneFrameIsBothDownAndUp) {
    Input::PressButton({5, 5});
    Input::ReleaseButton({5, 5});
    Input::BeginFrame();
    // Press and release arrive before one BeginFrame. The held state ends up false, so only the
    // separate down and up marks keep such a quick tap from being lost.
    EXPECT_TRUE(Input::GetButtonDown(PointerButton::Primary));
    EXPECT_TRUE(Input::GetButtonUp(PointerButton::Primary));
    EXPECT_FALSE(Input::GetButton(PointerButton::Primary));
    ASSERT_EQ(Input::FrameEvents().size(), 2u);
    EXPECT_EQ(Input::FrameEvents()[0].type, InputEvent::Type::ButtonDown);
}

TEST_F(InputTest, WheelAndTextAddUpWithinAFrameAndClearAfter) {
    Input::ScrollWheel(1.0f);
    Input::ScrollWheel(0.5f);
    Input::TypeText("ab");
    Input::TypeText("中");
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::WheelDelta(), 1.5f);
    EXPECT_EQ(Input::TypedText(), "ab中");
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::WheelDelta(), 0.0f);
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_TRUE(Input::FrameEvents().empty());
}

TEST_F(InputTest, KeyRepeatIsOnePress) {
    Input::PressKey(Key::Backspace);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Backspace));
    // A second press without a release is what key repeat looks like; the key is already held, so
    // it gives no new down mark.
    Input::PressKey(Key::Backspace);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Backspace));
    EXPECT_TRUE(Input::GetKey(Key::Backspace));
    Input::ReleaseKey(Key::Backspace);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Backspace));
    EXPECT_FALSE(Input::GetKey(Key::Backspace));
}

TEST_F(InputTest, AccelerometerKeepsTheLastValue) {
    Input::SetAcceleration({0.1f, 0, -1});
    // Two values in one frame overwrite each other instead of adding up as the wheel does, and a
    // frame without a new value keeps the last.
    Input::SetAcceleration({0.7f, 0, -1});
    Input::BeginFrame();
    EXPECT_EQ(Input::Acceleration(), (Vector3{0.7f, 0, -1}));
    Input::BeginFrame();
    EXPECT_EQ(Input::Acceleration(), (Vector3{0.7f, 0, -1}));
}

TEST_F(InputTest, PointerFollowsMovesAndPresses) {
    Input::MovePointer({3, 4});
    Input::PressButton({6, 7});
    Input::MovePointer({8, 9});
    Input::BeginFrame();
    // A press moves the pointer too, and the latest event in the queue decides the position.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{8, 9}));
}

// The frame loop feeds input itself; a system that also begins the input frame must not eat it.
TEST_F(InputTest, TheFrameLoopBeginsTheInputFrameOnce) {
    Engine::Reset();
    // A second BeginFrame in the same frame would find the queue empty and clear the down mark
    // before Update sees it, so it must have no effect within the loop.
    ScopedHook extra(FramePhase::Input, [] { Input::BeginFrame(); });
    std::vector<bool> downs;
    ScopedHook seen(FramePhase::Update, [&] { downs.push_back(Input::GetButtonDown(PointerButton::Primary)); });
    Input::PressButton({1, 2});
    FixedStepDriver driver;
    driver.RunFrames(2);
    EXPECT_EQ(downs, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Input::GetButton(PointerButton::Primary));
    Engine::Reset();
    EXPECT_FALSE(Input::GetButton(PointerButton::Primary)) << "a reset forgets the held button";
}

}  // namespace
}  // namespace engine
