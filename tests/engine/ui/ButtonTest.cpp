/*
 * Feeds simulated pointer input to buttons and checks when a click fires, how the tint follows the
 * button's state, and what a listener may do to its own button. Each test builds its buttons under
 * the scene's root, queues presses, moves and releases on Input, then runs frames before it looks
 * at the outcome. Clicks are counted in the test's local variables, which the listeners hold by
 * reference.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

class ButtonTest : public UiScene {
protected:
    // Position is an offset from the middle of the root, so {0, 300} puts the button around window
    // point {360, 940}. The caller's counter is captured by reference and must outlive all input
    // sent to the button. Box already supplies an Image, which the tint and copy tests read back.
    Button& MakeButton(const char* name, Vector2 position, int& clicks) {
        RectTransform* r = Box(name, root, position, {100, 60});
        Button& b = r->gameObject().AddComponent<Button>();
        b.onClick().AddListener([&clicks] { ++clicks; });
        return b;
    }
    // The middle of the 720 x 1280 window, where a button made at {0, 0} lies.
    const Vector2 centre{360, 640};
};

TEST_F(ButtonTest, ATapClicksTheButtonOnce) {
    int clicks = 0;
    MakeButton("ok", {0, 0}, clicks);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    // Idle frames must not repeat a click that was already delivered.
    Frames(3);
    EXPECT_EQ(clicks, 1);

    // Down and up between two frames still make one click.
    Input::PressButton(centre);
    Input::ReleaseButton(centre);
    Frames();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AClickNeedsPressAndReleaseOnTheButtonWithThePrimaryButton) {
    int clicks = 0, otherClicks = 0;
    MakeButton("ok", {0, 0}, clicks);
    MakeButton("other", {0, 300}, otherClicks);
    // 640 + 300 = 940, the middle of the other button, so each half of a click lands on a real
    // button rather than on empty space.
    const Vector2 away{360, 940};

    Input::PressButton(centre);
    Frames();
    Input::MovePointer(away);
    Frames();
    Input::ReleaseButton(away);
    Frames();
    // Counters only go up, so a zero sum means neither button clicked.
    EXPECT_EQ(clicks + otherClicks, 0) << "released elsewhere";

    Input::PressButton(away);
    Frames();
    Input::ReleaseButton(centre);
    Frames();
    EXPECT_EQ(clicks + otherClicks, 0) << "pressed elsewhere";

    Input::PressButton(centre, PointerButton::Secondary);
    Input::ReleaseButton(centre, PointerButton::Secondary);
    Frames();
    EXPECT_EQ(clicks, 0) << "secondary button";

    // Wandering off and back before the release still clicks: nothing here drags.
    Input::PressButton(centre);
    // Each step gets its own frame, so the pointer is seen away from the button before it comes
    // back.
    Frames();
    Input::MovePointer(away);
    Frames();
    Input::ReleaseButton(centre);
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableButtonsSwallowTapsWithoutClicking) {
    int under = 0, clicks = 0;
    // Made first, so it is the earlier sibling and lies beneath the button made next at the same
    // place.
    MakeButton("under", {0, 0}, under);
    Button& top = MakeButton("top", {0, 0}, clicks);
    top.SetInteractable(false);
    Tap(centre);
    // The sum catches both failures at once: the disabled button clicking, or the tap falling
    // through to the one below.
    EXPECT_EQ(clicks + under, 0);

    // The button's own flag goes back on first, leaving the group as the only thing that can stop
    // the next tap.
    top.SetInteractable(true);
    auto& group = root->gameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks + under, 0) << "a group above turns interaction off";
    group.SetInteractable(true);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(under, 0);
}

TEST_F(ButtonTest, TheTintFollowsPressAndInteractability) {
    int clicks = 0;
    Button& b = MakeButton("ok", {0, 0}, clicks);
    Image* image = b.gameObject().GetComponent<Image>();
    // A colour other than white lets the checks tell colour and tint apart. At rest the drawn
    // colour equals this one, so the normal tint changes nothing.
    image->SetColor(Color(1, 0.5f, 0.5f, 1));
    Frames();
    EXPECT_EQ(image->drawColor(), Color(1, 0.5f, 0.5f, 1));
    Input::PressButton(centre);
    Frames();
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(image->tint(), b.colors().pressed);
    EXPECT_EQ(image->color(), Color(1, 0.5f, 0.5f, 1)) << "the game's colour is left alone";
    Input::ReleaseButton(centre);
    Frames();
    EXPECT_EQ(image->tint(), b.colors().normal);
    // The group sits on the root, so the button has to pick up a change made above it, not on
    // itself.
    root->gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Frames();
    EXPECT_EQ(image->tint(), b.colors().disabled);
}

TEST_F(ButtonTest, AClickMayDestroyOrHideItsOwnWindow) {
    RectTransform* window = Box("window", root, {0, 0}, {300, 300});
    RectTransform* r = Box("close", window, {0, 0}, {100, 60});
    Button& close = r->gameObject().AddComponent<Button>();
    int clicks = 0;
    close.onClick().AddListener([&] {
        ++clicks;
        // This takes down the window, the button in it and the event now being invoked, so
        // dispatch has to survive losing its source.
        Destroy(&window->gameObject());
    });
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiRaycast::Topmost(centre), nullptr);
    Tap(centre);
    EXPECT_EQ(clicks, 1);

    int hides = 0;
    RectTransform* second = Box("second", root, {0, 0}, {100, 60});
    Button& hide = second->gameObject().AddComponent<Button>();
    hide.onClick().AddListener([&] {
        ++hides;
        second->gameObject().SetActive(false);
    });
    // Two whole taps are queued before one frame. The first hides the button, so the second has to
    // look afresh for what lies under the pointer; reusing the first hit would give 2.
    Input::PressButton(centre);
    Input::ReleaseButton(centre);
    Input::PressButton(centre);
    Input::ReleaseButton(centre);
    Frames();
    EXPECT_EQ(hides, 1) << "a hidden button takes no second tap in the same frame";
}

TEST_F(ButtonTest, ACopiedButtonStartsWithoutTheOriginalsListeners) {
    int clicks = 0;
    Button& b = MakeButton("ok", {0, 0}, clicks);
    // The copy becomes a later sibling at the same place, so it lies on top and takes the tap
    // below.
    GameObject* copy = Instantiate(b.gameObject(), root);
    Button* copied = copy->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick().listenerCount(), 0u);
    // The reference must move to the copy's own Image, or pressing the copy would tint the source
    // button.
    EXPECT_EQ(copied->targetGraphic(), copy->GetComponent<Image>());
    int copyClicks = 0;
    copied->onClick().AddListener([&] { ++copyClicks; });
    Tap(centre);
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
