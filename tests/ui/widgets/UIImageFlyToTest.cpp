/*
 * Sends pooled images from an emitter to a target and checks how many are in flight at chosen
 * moments, where they wait and where they land. The emitter carries both the pool and the flying
 * component, and the images are its children, so counting active children gives the number in
 * flight. Most checks depend on the time summed over several runs: a burst starts the clock, and
 * each further run adds to it.
 */
#include "ui/widgets/UIImageFlyTo.h"

#include <cmath>
#include <numbers>

#include "../TestSprites.h"
#include "../UiWindowScene.h"
#include "foundation/pool/BhvEasyPool.h"

namespace uitest {
namespace {

using Kind = UIImageFlyTo::AnimateType;

// Builds one emitter with a single coin child and a target far above it. The coin is added before
// the pool component, and the target is assigned before the first emit, since some tests emit
// without naming an end point.
class UIImageFlyToTest : public UiWindowScene {
protected:
    void SetUp() override {
        UiWindowScene::SetUp();
        BuildScope scope;
        GameObject* go = Box("emitter", &canvasObject->transform(), {-200, -300}, {10, 10});
        Box("coin", &go->transform(), {0, 0}, {32, 32})->AddComponent<Image>();
        pool = &go->AddComponent<NxaUtils::BhvEasyPool>();
        fly = &go->AddComponent<UIImageFlyTo>();
        GameObject* target = Box("cash", &canvasObject->transform(), {250, 600}, {60, 60});
        fly->targetObject = target;
    }
    // Images handed out and not yet back.
    int Flying() const {
        // Counts active children only. A returned image stays a child but is inactive, so the
        // count drops while the child count stays the same.
        int n = 0;
        for (Transform* t : pool->transform().GetChildren())
            if (t->gameObject().activeSelf()) ++n;
        return n;
    }
    std::vector<Transform*> FlyingImages() const {
        std::vector<Transform*> out;
        for (Transform* t : pool->transform().GetChildren())
            if (t->gameObject().activeSelf()) out.push_back(t);
        return out;
    }
    NxaUtils::BhvEasyPool* pool = nullptr;
    UIImageFlyTo* fly = nullptr;
};

TEST_F(UIImageFlyToTest, TheDefaultBurstSendsTenImagesOneEveryFiftiethOfASecond) {
    fly->Emit(0, 0);
    std::vector<int> seen;
    // The checkpoints fall at 0.04, 0.09, 0.14 and 0.49 s. With releases at 0.05, 0.10 and so on,
    // that gives 0, 1, 2 and 9 images, and each checkpoint keeps 0.01 s away from a release so
    // that frame rounding can't change the count.
    for (float t : {0.04f, 0.05f, 0.05f, 0.35f}) {
        RunFor(t);
        seen.push_back(Flying());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 9})) << "one more each 0.05 s";
    RunFor(0.1f);
    EXPECT_EQ(Flying(), 10);
    // The first image: 0.05 s wait, 0.3 s spread, 0.3 s pause, then a 1 s jump: back at 1.65 s.
    RunFor(1.0f);  // 1.59 s
    EXPECT_EQ(Flying(), 10);
    RunFor(0.1f);
    EXPECT_LT(Flying(), 10);
    // Now at 2.19 s. The tenth image leaves at 0.50 s and needs 1.6 s more, so it is back at 2.10
    // s.
    RunFor(0.5f);
    EXPECT_EQ(Flying(), 0) << "every image went back to the pool";
    // Returned images must be shrunk to nothing. The clone source is skipped because it never flew
    // and keeps its own scale.
    for (Transform* t : pool->transform().GetChildren())
        if (&t->gameObject() != pool->cloneObject.get()) {
            EXPECT_EQ(t->localScale(), Vector3(0, 0, 0));
        }
    const int made = pool->transform().childCount();
    fly->Emit(0, 0);
    RunFor(2.5f);
    EXPECT_EQ(pool->transform().childCount(), made) << "a warm pool makes nothing new";
}

TEST_F(UIImageFlyToTest, WithoutAnIntervalExplosionsReleaseAtOnceJumpsOnePerFrame) {
    // A zero interval separates the two release rules: the explode kinds put all six out inside
    // the call, while the others still release one image per frame, giving 1 after one frame and 3
    // after three.
    fly->emitTime = 0;
    struct Case {
        Kind kind;
        int afterOneFrame;
    };
    for (const Case& c :
         {Case{Kind::ExplodeMove, 6}, Case{Kind::ExplodeJumpTo, 6}, Case{Kind::JumpTo, 1}, Case{Kind::CurveTo, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        fly->animateType = c.kind;
        fly->Emit(6, 0.5f);
        if (c.afterOneFrame == 6) {
            EXPECT_EQ(Flying(), 6) << "in the frame of the call";
        }
        Frames();
        EXPECT_EQ(Flying(), c.afterOneFrame);
        Frames(2);
        EXPECT_EQ(Flying(), c.afterOneFrame == 6 ? 6 : 3);
        // Long enough for every image to come back, which the next case needs because all four
        // kinds share this pool and its counts.
        RunFor(2.0f);
        EXPECT_EQ(Flying(), 0);
    }
}

TEST_F(UIImageFlyToTest, ImagesFormARingAndLandOnTheTarget) {
    const auto sprites = NumberedSprites("packet", 3);
    // Lengthens the pause before the jump so that the ring can be measured at rest. The third
    // image leaves at 0.15 s and has spread by 0.45 s, while the first does not move on before
    // 1.35 s, so all three stand still at 0.5 s.
    fly->moveDelayTime = 1.0f;
    const Vector3 end = fly->targetObject->transform().position();
    fly->Emit(end, sprites, 0.5f);
    RunFor(0.5f);  // all three spread, waiting
    auto images = FlyingImages();
    ASSERT_EQ(images.size(), 3u);
    for (Transform* image : images) {
        const std::string name = image->gameObject().GetComponent<Image>()->sprite()->name;
        // The last digit of the sprite name tells which image this is, so the check does not
        // depend on the order of the children. Images 0, 1 and 2 belong at 0, 120 and 240 degrees.
        const int k = name.back() - '0';
        const Vector3 p = image->localPosition();
        const float r = std::hypot(p.x, p.y);
        EXPECT_GE(r, 79.9f);
        EXPECT_LE(r, 100.1f);
        float degrees = std::atan2(p.y, p.x) * 180 / std::numbers::pi_v<float>;
        // atan2 yields -180 to 180 degrees, so image 2 comes out as -120 and is turned into 240.
        // The limit is -1 rather than 0 so that image 0, if rounding leaves it a hair below zero,
        // is not turned into 360.
        if (degrees < -1) degrees += 360;
        EXPECT_NEAR(degrees, 120.0f * static_cast<float>(k), 0.5f) << name;
    }
    RunFor(1.5f);
    EXPECT_EQ(Flying(), 0);
    // The pointers are still good after the flight because the pool keeps its images, and each one
    // stays where it landed.
    for (Transform* image : images) {
        EXPECT_NEAR(image->position().x, end.x, 0.01f);
        EXPECT_NEAR(image->position().y, end.y, 0.01f);
    }
}

TEST_F(UIImageFlyToTest, ASecondBurstRunsBesideTheFirstAndReusesItsStartPoint) {
    fly->animateType = Kind::CurveTo;  // each image waits at its start point before jumping
    fly->Emit({100, 100, 0}, {500, 500, 0}, 4, 1.0f);
    RunFor(0.1f);
    // This overload names only an end point, so the start has to come from the burst before it.
    fly->Emit({0, 900, 0}, 4, 1.0f);
    EXPECT_EQ(fly->startPosition, Vector3(100, 100, 0));
    // At 0.21 s the first burst has released at 0.05, 0.10, 0.15 and 0.20 s. The second, begun at
    // 0.10 s, has released at 0.15 and 0.20 s.
    RunFor(0.11f);
    // Four from the first burst, two from the second.
    EXPECT_EQ(Flying(), 6);
    for (Transform* t : FlyingImages()) {
        EXPECT_NEAR(t->position().x, 100, 0.01f) << "both bursts start at the same point";
        EXPECT_NEAR(t->position().y, 100, 0.01f);
    }
    RunFor(2.5f);
    EXPECT_EQ(Flying(), 0);
}

}  // namespace
}  // namespace uitest
