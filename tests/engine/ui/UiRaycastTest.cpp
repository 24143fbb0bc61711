/*
 * Checks which objects a screen point hits, and in what order from the top down. SetUp lays two
 * overlapping boxes on the canvas, so a hit on `under` at the shared point shows that `over` was
 * passed over. The tests change sibling order, groups, masks or canvas order and then ask about
 * fixed points again. The last one goes through the pointer and the frame loop instead of calling
 * the raycast.
 */
#include "engine/ui/UiRaycast.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

class UiRaycastTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        under = Box("under", root, {0, 0}, {200, 200});
        over = Box("over", root, {50, 0}, {200, 200});  // overlaps x 310..410 on screen
    }
    std::string TopName(Vector2 at) {
        GameObject* hit = UiRaycast::Topmost(at);
        return hit ? hit->name() : "";
    }
    std::vector<std::string> AllNames(Vector2 at) {
        std::vector<std::string> names;
        for (const auto& r : UiRaycast::RaycastAll(at)) names.push_back(r.gameObject->name());
        return names;
    }
    // The centre of the 720 x 1280 screen, inside under (x 260..460) and inside over (x 310..510).
    const Vector2 overlap{360, 640};
    RectTransform* under = nullptr;
    RectTransform* over = nullptr;
};

TEST_F(UiRaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    Box("child", under, {0, 0}, {20, 20});
    EXPECT_EQ(AllNames(overlap), (std::vector<std::string>{"over", "child", "under"}));
    EXPECT_EQ(TopName({270, 640}), "under");  // only under reaches there
    EXPECT_EQ(TopName({20, 20}), "");
    // Moving over to the front of the sibling list puts it at the bottom; child moves up along
    // with under and stays right above it.
    over->SetAsFirstSibling();
    EXPECT_EQ(AllNames(overlap), (std::vector<std::string>{"child", "under", "over"}));
}

TEST_F(UiRaycastTest, WhatDoesNotTakeHitsIsPassedOver) {
    struct Case {
        const char* name;
        void (*apply)(RectTransform& over);
    };
    const Case cases[] = {
        {"inactive", [](RectTransform& o) { o.gameObject().SetActive(false); }},
        {"inactive parent",
         [](RectTransform& o) {
             // Here over itself stays active and just its new parent is switched off, so the state
             // has to be taken from above.
             auto* holder = GameObject::Create<RectTransform>("holder", o.parent());
             o.SetParent(&holder->transform(), true);
             holder->SetActive(false);
         }},
        {"not a raycast target",
         [](RectTransform& o) { o.gameObject().GetComponent<Image>()->SetRaycastTarget(false); }},
        {"graphic disabled", [](RectTransform& o) { o.gameObject().GetComponent<Image>()->SetEnabled(false); }},
        {"group lets raycasts through",
         [](RectTransform& o) { o.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"scaled down away from the point",
         [](RectTransform& o) {
             // At a fifth of its size over is 40 wide around x 410, so it covers 390..430 and
             // misses x 360.
             o.SetLocalScale({0.2f, 0.2f, 1});
         }},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the changes apart, and it sets `over` to the new box
        // before the change is applied.
        SetUp();
        c.apply(*over);
        EXPECT_EQ(TopName(overlap), "under") << c.name;
    }
}

TEST_F(UiRaycastTest, AGroupThatLetsRaycastsThroughCoversItsWholeSubtree) {
    Box("overChild", over, {0, 0}, {50, 50});  // x 385..435
    // At x 410 under, over and overChild all overlap, so the lists below show exactly what the
    // group takes out.
    const Vector2 onChild{410, 640};
    auto& group = over->gameObject().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(AllNames(onChild), (std::vector<std::string>{"under"}));

    // A nested group that ignores its parents takes hits again.
    auto* nested = over->Find("overChild");
    nested->gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    // The nested group opens its own part alone; over, still under the outer group, stays out of
    // the list.
    EXPECT_EQ(AllNames(onChild), (std::vector<std::string>{"overChild", "under"}));
}

TEST_F(UiRaycastTest, AMaskClipsItsSubtree) {
    RectTransform* view = Box("view", root, {-300, 0}, {100, 100}, false);
    view->gameObject().AddComponent<RectMask2D>();
    Box("content", view, {0, 0}, {600, 100});  // x -240..360
    EXPECT_EQ(TopName({60, 640}), "content");  // inside the view (x 10..110)
    EXPECT_EQ(TopName({300, 640}), "under");   // content reaches here, the view does not
    // Right of the view's edge at 110 and left of under's at 260, so neither takes the hit.
    EXPECT_EQ(TopName({150, 640}), "");
}

TEST_F(UiRaycastTest, HigherSortingOrderCanvasesAreOnTop) {
    Canvas& popupCanvas = testsupport::ScaledCanvas("Popup");
    GameObject* second = &popupCanvas.gameObject();
    Box("popup", &second->transform(), {0, 0}, {50, 50});
    EXPECT_EQ(TopName(overlap), "popup");  // enabled later, same order
    popupCanvas.SetSortingOrder(-1);
    // The sorting order outweighs being enabled later, so popup falls behind both boxes.
    EXPECT_EQ(TopName(overlap), "over");
}

TEST_F(UiRaycastTest, TheEventSystemAnswersForThePointer) {
    Input::MovePointer({20, 20});
    // A frame runs after each move, so the answer is for the pointer's new place.
    Frames();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    Input::MovePointer(overlap);
    Frames();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine
