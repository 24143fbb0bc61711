/*
 * Drags a UI item across the screen with a simulated pointer and checks what a receiver on a world
 * object hears. The item casts a ray through the main camera while it is dragged and once more on
 * release, and a hit receiver raises its hit event. The exit event follows a short time after the
 * last hit. The listeners store frame numbers, so the tests can check when an event came as well
 * as how often.
 */
#include "ui/widgets/UIDragRaycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UiScene.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "ui/widgets/DragRaycastReceiver.h"

namespace {

using namespace engine;
using Nxa::DragRaycast::DragRaycastReceiver;
using Nxa::DragRaycast::UIDragRaycast;

// A camera looking at a block in the middle of the screen and a draggable item near the bottom.
class UIDragRaycastTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        GameObject* eye = GameObject::Create("camera");
        // Ten units in front of the block, which stays at the origin and so appears in the centre
        // of the screen.
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>();
        block = GameObject::Create("block");
        block->AddComponent<BoxCollider>();
        receiver = &block->AddComponent<DragRaycastReceiver>();
        receiver->onRaycastHit.Connect([this] { hitFrames.push_back(Time::frameCount()); });
        receiver->onRaycastExit.Connect([this] { exitFrames.push_back(Time::frameCount()); });
        // The item starts 500 units below the centre, away from the block, so the pointer has to
        // travel before its ray can hit.
        RectTransform* r = Box("item", root, {0, -500}, {100, 100});
        item = &r->gameObject().AddComponent<UIDragRaycast>();
        Frames();
    }

    // Press on the item, move onto the block's centre (360, 640) in five frames, release.
    void DragOntoTheBlock() { Drag(Centre(*item->GetComponent<RectTransform>()), {360, 640}); }

    GameObject* block = nullptr;
    DragRaycastReceiver* receiver = nullptr;
    UIDragRaycast* item = nullptr;
    std::vector<int> hitFrames, exitFrames;
};

TEST_F(UIDragRaycastTest, AReceiverTagAcceptsOnlyItemsThatEmitIt) {
    struct Case {
        const char* tag;
        std::vector<std::string> emit;
        bool accepted;
    };
    // An empty tag accepts any item, even one that emits nothing. Otherwise one equal tag among
    // those emitted is enough, wherever it stands in the list.
    const Case cases[] = {
        {"", {}, true},
        {"", {"fruit"}, true},
        {"fruit", {}, false},
        {"fruit", {"fruit"}, true},
        {"fruit", {"animal"}, false},
        {"fruit", {"animal", "fruit"}, true},
    };
    for (const Case& c : cases) {
        receiver->receiveTag = c.tag;
        item->emitTags = c.emit;
        hitFrames.clear();
        DragOntoTheBlock();
        // Longer than the tenth of a second until the exit, so the receiver is at rest before the
        // next case begins.
        Frames(20);
        EXPECT_EQ(!hitFrames.empty(), c.accepted) << "tag \"" << c.tag << "\", " << c.emit.size() << " emitted";
    }
}

TEST_F(UIDragRaycastTest, EndingADragOverAReceiverHitsOnceMoreThenExitsATenthOfASecondLater) {
    const Vector2 start = Centre(*item->GetComponent<RectTransform>());
    Input::PressButton(start);
    Frames();
    for (int i = 1; i <= 5; ++i) {
        // Five equal steps, the last landing exactly on the block. Dividing by 5.0f keeps the
        // fraction from being cut to 0 by integer division.
        Input::MovePointer(Vector2::LerpUnclamped(start, {360, 640}, i / 5.0f));
        Frames();
    }
    ASSERT_TRUE(item->isDragging);
    Frames(3);  // held still over the block: hit every frame
    ASSERT_GE(hitFrames.size(), 4u);
    const int lastHeld = hitFrames.back();
    // The newest hit belongs to the current frame, so a pointer that is held still goes on
    // casting.
    EXPECT_EQ(lastHeld, Time::frameCount());
    EXPECT_TRUE(exitFrames.empty());
    const size_t heldHits = hitFrames.size();
    Input::ReleaseButton({360, 640});
    Frames();
    EXPECT_FALSE(item->isDragging);
    ASSERT_EQ(hitFrames.size(), heldHits + 1);  // the release's own ray
    const int released = hitFrames.back();
    Frames(30);
    // Thirty frames cover the wait for the exit several times over, and no further hit arrives in
    // them.
    EXPECT_EQ(hitFrames.size(), heldHits + 1);
    ASSERT_EQ(exitFrames.size(), 1u);
    // 0.1 s at 60 frames a second.
    EXPECT_NEAR(exitFrames[0] - released, 6, 1);
    EXPECT_FALSE(receiver->isRaycastHit);
}

TEST_F(UIDragRaycastTest, TheIconFollowsTheFingerAndReturnsToTheCentre) {
    // The test never assigns an icon, so the item must have provided one by the time set-up ends.
    ASSERT_NE(item->mIcon, nullptr);
    EXPECT_EQ(&item->mIcon->transform().parent()->gameObject(), &item->gameObject());
    item->offset = {0, 30};
    const Vector2 start = Centre(*item->GetComponent<RectTransform>());
    Input::PressButton(start);
    Frames();
    Input::MovePointer({200, 400});
    Frames();
    Input::MovePointer({250, 420});
    Frames();
    // The icon takes the latest pointer position plus the offset: (250, 420) and (0, 30) give
    // (250, 450).
    const Vector3 at = item->mIcon->transform().position();
    EXPECT_NEAR(at.x, 250, 0.01f);
    EXPECT_NEAR(at.y, 450, 0.01f);
    Input::ReleaseButton({250, 420});
    Frames();
    // The offset applies during the drag alone; the icon returns to the exact centre of the item
    // and not 30 above it.
    EXPECT_EQ(item->mIcon->transform().localPosition(), (Vector3{0, 0, 0}));
    const Vector3 home = item->mIcon->transform().position();
    EXPECT_NEAR(home.x, start.x, 0.01f);
    EXPECT_NEAR(home.y, start.y, 0.01f);
}

TEST_F(UIDragRaycastTest, OnlyTheHitObjectsOwnReceiverIsTold) {
    // The collider on a child of the receiver's object: the parent hears nothing.
    DestroyImmediate(block->GetComponent<BoxCollider>());
    GameObject* part = GameObject::Create("part", &block->transform());
    part->AddComponent<BoxCollider>();
    DragOntoTheBlock();
    Frames(10);
    EXPECT_TRUE(hitFrames.empty());
    // Without a camera nothing is cast and nothing breaks.
    DestroyImmediate(Camera::main());
    // The block gets its collider back, so the missing camera is what keeps the receiver silent.
    block->AddComponent<BoxCollider>();
    DragOntoTheBlock();
    EXPECT_TRUE(hitFrames.empty());
}

}  // namespace
