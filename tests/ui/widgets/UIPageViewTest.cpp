/*
 * Builds a scrolling strip of pages with a row of dots and checks that a drag, a dot press or a
 * direct call ends on the right page. Input is simulated frame by frame, the view picks a page on
 * release and glides to it, and the dots and the change callback must agree with the result.
 * Positions are normalised scroll values, 0 at the first page and 1 at the last. Tests that build
 * several views destroy the view and its dots in between, because both hang under the shared
 * canvas.
 */
#include "ui/widgets/UIPageView.h"

#include "../UiWindowScene.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/UIPageHandle.h"

namespace uitest {
namespace {

// A 600 x 400 page view in the middle of the screen with a row of page dots under it.
class UIPageViewTest : public UiWindowScene {
protected:
    UIPageView& View(int pages) {
        BuildScope scope;
        GameObject* go = Box("pages", &canvasObject->transform(), {0, 0}, {600, 400});
        go->AddComponent<Image>();
        scroll = &go->AddComponent<ScrollRect>();
        GameObject* strip = GameObject::Create<RectTransform>("content", &go->transform());
        auto* rect = strip->GetComponent<RectTransform>();
        // The strip is anchored and pivoted at its left edge, so it grows to the right as pages
        // are added and page 0 stays at scroll position 0.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({-0.0f, 0});
        scroll->SetContent(rect);
        scroll->SetVertical(false);
        // Without inertia and with clamped movement, the strip moves after release only by the
        // view's own snap, which keeps the expected positions exact.
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        GameObject* dots = Box("dots", &canvasObject->transform(), {0, -260}, {300, 40});
        Box("dot", &dots->transform(), {0, 0}, {24, 24})->AddComponent<Image>();
        auto& view = go->AddComponent<UIPageView>();
        // Leaves the layout to the test's own InitPage call, so each test chooses the first page
        // and the page count after the view is fully wired up.
        view.manualInit = true;
        view.content = rect;
        view.cellPrefab = Template("page", [](Transform* parent) {
            GameObject* cell = Box("page", parent, {0, 0}, {560, 360});
            cell->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});  // placed from the strip's left
            cell->AddComponent<Image>();
            return cell;
        });
        view.mPageHandle = &dots->AddComponent<UIPageHandle>();
        view.OnPageChanged = [this](int p) { changes.push_back(p); };
        return view;
    }
    // Drags along the middle of the view, starting 200 pixels off centre on the side opposite to
    // the movement so that the press lands inside the 600 wide view. The pointer moves in six
    // steps with a frame after each, and both press and release get a frame of their own to be
    // handled.
    void Swipe(float dx) {
        const Vector2 from{360 + (dx < 0 ? 200.0f : -200.0f), 640};
        Input::PressButton(from);
        Frames();
        for (int i = 1; i <= 6; ++i) {
            Input::MovePointer({from.x + dx * static_cast<float>(i) / 6, from.y});
            Frames();
        }
        Input::ReleaseButton({from.x + dx, from.y});
        Frames();
    }
    float Position() const { return scroll->horizontalNormalizedPosition(); }
    ScrollRect* scroll = nullptr;
    std::vector<int> changes;
};

TEST_F(UIPageViewTest, FivePagesSitAtQuarterStepsAndFillTheStrip) {
    UIPageView& view = View(5);
    view.InitPage(2, 5);
    EXPECT_EQ(view.content->childCount(), 5);
    // Five pages of 600 make 3000. The view itself covers 600 of that, which leaves 2400 to
    // scroll, and page i sits at i / 4 of it.
    EXPECT_FLOAT_EQ(view.content->size().x, 3000.0f);
    ASSERT_EQ(view.posList.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(view.posList[static_cast<size_t>(i)], 0.25f * i);
    EXPECT_FLOAT_EQ(view.content->GetChild(1)->localPosition().x, 900.0f) << "cell centres one view apart";
    Frames();
    EXPECT_FLOAT_EQ(Position(), 0.5f) << "opened on page 2 without a snap";
    EXPECT_EQ(view.page(), 2);
    EXPECT_EQ(view.mPageHandle->transform().childCount(), 5);
    EXPECT_EQ(view.mPageHandle->curIndex, 2);
}

TEST_F(UIPageViewTest, ADragSnapsToTheNearestPageOrOneOnWhenFlicked) {
    struct Case {
        float fingerDx;  // pixels; left moves to later pages
        int page;
    };
    // One page step is 0.2 of the position, 2400 px of scrolling is 1.
    for (const Case& c : {Case{-120, 3}, Case{-48, 2}, Case{120, 1}, Case{-720, 3}, Case{-1150, 4}}) {
        SCOPED_TRACE(c.fingerDx);
        UIPageView& view = View(5);
        view.InitPage(2, 5);
        Frames();
        // Drops anything reported while opening, so that the list holds only what the swipe
        // caused. Falling back to page 2 must report nothing.
        changes.clear();
        Swipe(c.fingerDx);
        EXPECT_EQ(view.page(), c.page);
        RunFor(0.3f);
        EXPECT_NEAR(Position(), 0.25f * c.page, 1e-4f) << "snapped within a quarter second";
        EXPECT_EQ(view.mPageHandle->curIndex, c.page);
        EXPECT_EQ(changes, c.page == 2 ? std::vector<int>{} : std::vector<int>{c.page});
        auto handle = view.mPageHandle;  // the view is gone after the first call
        DestroyImmediate(&view.gameObject());
        // The dots are a sibling of the view under the canvas, so destroying the view does not
        // take them along.
        if (handle) DestroyImmediate(&handle->gameObject());
    }
}

TEST_F(UIPageViewTest, ADotPressPagesAndOutOfRangeOrEmptyViewsStayPut) {
    UIPageView& view = View(5);
    view.InitPage(0, 5);
    Frames();
    // Dots are in page order, so the child at index 4 stands for the last page, whose position is
    // 1.
    Transform* dot = view.mPageHandle->transform().GetChild(4);
    Tap(Centre(*dot->gameObject().GetComponent<RectTransform>()));
    RunFor(0.3f);
    EXPECT_EQ(view.page(), 4);
    EXPECT_NEAR(Position(), 1.0f, 1e-4f);
    // Both calls lie outside 0 to 4 and must be ignored, not clamped: clamping -1 would move the
    // view to page 0.
    view.PageTo(9);
    view.PageTo(-1);
    RunFor(0.3f);
    EXPECT_EQ(view.page(), 4);

    auto handle = view.mPageHandle;
    DestroyImmediate(&view.gameObject());
    if (handle) DestroyImmediate(&handle->gameObject());
    changes.clear();
    UIPageView& empty = View(0);
    empty.InitPage(0, 0);
    Frames();
    // With no pages there is nothing to snap to, so a swipe must leave the index at -1 and report
    // no change.
    Swipe(-300);
    RunFor(0.3f);
    EXPECT_EQ(empty.currentPageIndex, -1) << "no page to land on";
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace uitest
