/*
 * Follows the alpha of a CanvasGroup through fade-in, wait and fade-out, and counts how often the
 * end event fires. Fader builds the notice with given durations and stores its CanvasGroup in
 * group; the tests then advance time and read alpha, isFading and ends. The easing curve is tested
 * on its own with fixed numbers.
 */
#include "ui/UIGroupFade.h"

#include "UiWindowScene.h"

namespace uitest {
namespace {

class UIGroupFadeTest : public UiWindowScene {
protected:
    UIGroupFade& Fader(float in, float wait, float out, bool autoStart) {
        BuildScope scope;
        GameObject* go = Box("notice", &canvasObject->transform(), {0, 0}, {300, 80});
        group = &go->AddComponent<CanvasGroup>();
        auto& fade = go->AddComponent<UIGroupFade>();
        fade.fadeIn = in;
        fade.fadeWait = wait;
        fade.fadeOut = out;
        fade.autoStart = autoStart;
        // The listener writes to the fixture, which is how the tests tell one end event from
        // several.
        fade.onFadeOut.AddListener([this] { ++ends; });
        return fade;
    }
    CanvasGroup* group = nullptr;
    int ends = 0;
};

TEST_F(UIGroupFadeTest, WithNoDurationsItStopsAtTheFirstFrame) {
    UIGroupFade& fade = Fader(0, 0, 0, true);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Frames();
    EXPECT_FALSE(fade.isFading());
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // More frames must neither repeat the event nor restart the fade.
    Frames(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIGroupFadeTest, TheDefaultsHoldForTwoSecondsThenFadeSmoothly) {
    UIGroupFade& fade = Fader(0, 2, 0.5f, true);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "shown at once without a fade-in";
    // Stops just short of the 2 s wait, so the notice must still be fully visible.
    RunFor(1.95f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    RunFor(0.3f);  // 0.2 s into the fade-out, give or take the frame the wait ends
    EXPECT_GT(group->alpha(), 0.4f);
    EXPECT_LT(group->alpha(), 0.9f);
    // 2.55 s have now passed, just over the 2 s wait plus the 0.5 s fade-out.
    RunFor(0.3f);
    EXPECT_FALSE(fade.isFading());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIGroupFadeTest, FadingInFollowsTheSmoothCurveAndRestartAndFadeOutSkipAhead) {
    UIGroupFade& fade = Fader(1, 1, 1, false);
    // With a fade-in set, the notice is hidden even before StartFade; with none, as in the tests
    // above, it shows at once.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "not started";
    fade.StartFade();
    RunFor(0.25f);
    EXPECT_NEAR(group->alpha(), UIGroupFade::SmoothStep(0, 1, 0.25f), 1e-4f);
    // 1.25 s after the start the fade-in of 1 s is over and the wait has begun.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    fade.FadeOut();  // the wait ends with the next frame
    RunFor(0.5f);
    EXPECT_LT(group->alpha(), 1.0f);
    fade.Restart();  // shown fully for the wait again, the fade-in is not repeated
    Frames();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Together with the 0.9 s before, this exceeds the wait and fade-out of 1 s each. The fade-out
    // that Restart interrupted must not have fired the event, so the count is one.
    RunFor(1.3f);
    EXPECT_FALSE(fade.isFading());
    EXPECT_EQ(ends, 1);
}

TEST(UIGroupFadeSmoothStep, ClampsAndEases) {
    EXPECT_FLOAT_EQ(UIGroupFade::SmoothStep(0, 1, -1), 0.0f);
    EXPECT_FLOAT_EQ(UIGroupFade::SmoothStep(0, 1, 0.5f), 0.5f);
    // The curve is t x t x (3 - 2t): 0.0625 x 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(UIGroupFade::SmoothStep(0, 1, 0.25f), 0.15625f);
    // A position of 2 is clamped to 1 and gives the end value, which is 0 when running from 1 down
    // to 0.
    EXPECT_FLOAT_EQ(UIGroupFade::SmoothStep(1, 0, 2), 0.0f);
}

}  // namespace
}  // namespace uitest
