/*
 * Drives a scroll view with simulated pointer and wheel input and checks where its content comes
 * to rest. Input is queued through Input or the scene's Drag and Tap helpers and takes effect as
 * frames run; the view then moves the content's anchored position, from which the normalised
 * position follows. The tests cover limits, inertia, the wheel, paging sideways, and how a button
 * inside the list shares a gesture with the view around it.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// Hears the drag events of the scroll view it sits beside, as a page view does.
struct DragWatcher : Component, IBeginDragHandler, IEndDragHandler {
    int begins = 0, ends = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

// A 400 x 400 view in the middle of the screen (y 440..840) over a 1200-high list pinned to its top.
class ScrollRectTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        view = Box("view", root, {0, 0}, {400, 400});
        view->gameObject().AddComponent<RectMask2D>();
        scroll = &view->gameObject().AddComponent<ScrollRect>();
        // Stretched to the view's width and 1200 high, so 1200 - 400 = 800 units can be scrolled.
        content = Rect("content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1200});
        // With the pivot on the top edge, the anchored y is the distance scrolled: 0 at the top,
        // where the normalised position is 1, and 800 at the end, where it is 0.
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Without inertia the content rests where the drag leaves it, so tests can compare exact
        // positions; the fling test turns it back on.
        scroll->SetInertia(false);
        Frames();
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, TheContentFollowsTheFinger) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the top is shown";
    std::vector<Vector2> values;
    scroll->onValueChanged().AddListener([&](Vector2 v) { values.push_back(v); });
    // The finger rises by 200 and all of it counts, including the first part within the drag
    // threshold. The normalised position becomes 1 - 200 / 800 = 0.75.
    Drag({360, 500}, {380, 700});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "not scrollable sideways";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    // Calling back() on an empty vector is undefined, so the test must stop here if no event came.
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back().y, 0.75f);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

TEST_F(ScrollRectTest, EndsStopStretchOrGoOn) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({360, 450}, {360, 1250});  // 800 up: exactly the end
    Drag({360, 450}, {360, 750});   // further: nothing
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // Pressed and moved by hand instead of with Drag, because the stretch can be seen only while
    // the finger is down.
    Input::PressButton({360, 450});
    Frames();
    Input::MovePointer({360, 750});
    Frames();
    const float stretched = content->anchoredPosition().y - 800;
    EXPECT_GT(stretched, 0);
    EXPECT_LT(stretched, 300) << "stretches less than the finger moved";
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0);
    Input::ReleaseButton({360, 750});
    Frames(60);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800) << "springs back within a second";

    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // Starts from the end at 800 and is neither held back nor damped, so the full 100 is added.
    Drag({360, 450}, {360, 550});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 900);
}

TEST_F(ScrollRectTest, AFlingGoesOnAndSlowsDown) {
    scroll->SetInertia(true);
    Drag({360, 450}, {360, 650}, 4);  // 50 units a frame
    const float released = content->anchoredPosition().y;
    // The glide of the first frame after the release is the measure against which a later frame is
    // compared.
    Frames();
    const float first = content->anchoredPosition().y - released;
    EXPECT_GT(first, 0);
    Frames(10);
    const float later = content->anchoredPosition().y;
    Frames();
    EXPECT_LT(content->anchoredPosition().y - later, first) << "slowing down";
    Frames(600);
    EXPECT_LE(content->anchoredPosition().y, 800.5f) << "stops at the end";
    EXPECT_EQ(scroll->velocity(), Vector2{});

    // A press stops a fling.
    scroll->SetVerticalNormalizedPosition(1);
    // Inertia is still on here, so this speed would carry the list on if the press did not stop
    // it.
    scroll->SetVelocity({0, 500});
    Input::PressButton({360, 640});
    Frames(2);
    const float held = content->anchoredPosition().y;
    Frames(5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, held);
}

TEST_F(ScrollRectTest, AButtonInTheListClicksOnATapButNotOnADrag) {
    // Covers the top 100 units of the list, which is screen y 740..840 while unscrolled; the taps
    // at 790 hit its middle.
    RectTransform* item = Rect("item", content, {0, 1}, {1, 1}, {0, -50}, {0, 100});
    Button& button = item->gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });
    // Sits on the same object as the scroll view, so the counts also show that one component
    // handling a drag does not keep it from the other.
    auto& watcher = view->gameObject().AddComponent<DragWatcher>();

    Tap({360, 790});
    EXPECT_EQ(clicks, 1);
    Drag({360, 790}, {360, 980});
    EXPECT_EQ(clicks, 1) << "the scroll view took the gesture";
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 190);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(watcher.begins, 1);
    EXPECT_EQ(watcher.ends, 1);

    // A small wobble within the drag threshold is still a tap.
    scroll->SetVerticalNormalizedPosition(1);
    Input::PressButton({360, 790});
    Frames();
    Input::MovePointer({364, 794});
    Frames();
    Input::ReleaseButton({364, 794});
    Frames();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollRectTest, TheWheelScrolls) {
    scroll->SetScrollSensitivity(50);
    // The pointer is placed over the view first, as the wheel acts on what lies under it.
    Input::MovePointer({360, 640});
    // Two steps of 50 units move the list by 100; the single step back below leaves 50.
    Input::ScrollWheel(-2);  // towards the user: further down the list
    Frames();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
    Input::ScrollWheel(1);
    Frames();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50);
}

TEST_F(ScrollRectTest, HorizontalPagesByNormalisedPosition) {
    // Five pages of the view's width, the first on show.
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // Pinned to the left edge, the content moves to negative x as later pages come in. Its range
    // is 2000 - 400 = 1600, so 0.25 is x -400.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({2000, 0});
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -400) << "the second page";
    // Another 200 to the left gives x -600, and 600 / 1600 = 0.375.
    Drag({500, 640}, {300, 640});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.375f);
}

}  // namespace
}  // namespace engine
