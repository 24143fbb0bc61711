/*
 * Runs the group animation frame by frame on a row of five children and records when each child
 * leaves its start state and where it begins and ends. Group builds the row and fills children,
 * StartTimes steps the frames, and ExpectTimes compares the result with the expected stagger. The
 * animation is already in its start state when Group returns, so rest positions are taken from the
 * component's cache and not from the transforms.
 */
#include "ui/UIGroupAnimate.h"

#include <vector>

#include "UiWindowScene.h"

namespace uitest {
namespace {

class UIGroupAnimateTest : public UiWindowScene {
protected:
    // A group of five 100 x 80 children in a row; child `plain` has no image or label.
    UIGroupAnimate& Group(UIGroupAnimate::AnimateType type, int plain = -1) {
        // The animation type is set only after the component has been added, but still inside this
        // scope; tests find its start state applied as soon as Group returns.
        BuildScope scope;
        GameObject* go = Box("group", &canvasObject->transform(), {0, 0}, {600, 100});
        for (int i = 0; i < 5; ++i) {
            // The centres lie at x = -240, -120, 0, 120 and 240, so child 2 sits on the group's
            // centre line.
            GameObject* child = Box("item", &go->transform(), {-240.0f + 120.0f * i, 0}, {100, 80});
            if (i != plain) child->AddComponent<Image>();
            // Appends in build order, so the index is the child's number. A test that calls Group
            // again must clear the list first.
            children.push_back(&child->transform());
        }
        auto& group = go->AddComponent<UIGroupAnimate>();
        group.animateType = type;
        return group;
    }
    // For each child, the first frame time at which `moved` says it has left its start state.
    std::vector<float> StartTimes(const std::function<bool(Transform&)>& moved, float seconds) {
        // -1 marks a child that has not moved; it stays in the result if the child never does.
        std::vector<float> at(children.size(), -1);
        // Adding a half rounds to the nearest frame, so a product just under 72 for 1.2 s does not
        // lose a frame.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int f = 1; f <= frames; ++f) {
            Frames();
            // Keeps only the first frame in which a child has changed, counted from zero: a change
            // first seen in frame 7 is reported as 6 / 60 = 0.1 s.
            for (size_t i = 0; i < children.size(); ++i)
                if (at[i] < 0 && moved(*children[i])) at[i] = static_cast<float>(f - 1) / 60.0f;
        }
        return at;
    }
    static float ImageAlpha(Transform& t) { return t.gameObject().GetComponent<Image>()->alpha(); }
    static void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
        // A failure here leaves only this helper, not the calling test, but it does keep the loop
        // below from reading past the end.
        ASSERT_EQ(got.size(), want.size());
        // The tolerance is a little more than one frame of 1/60 s, about 0.017 s.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.02f) << "child " << i;
    }
    std::vector<Transform*> children;
};

TEST_F(UIGroupAnimateTest, EnteringChildrenStartOneDelayStepApartAndLeaveInReverse) {
    UIGroupAnimate& group = Group(UIGroupAnimate::AnimateType::Fade);
    for (Transform* c : children) EXPECT_FLOAT_EQ(ImageAlpha(*c), 0.0f) << "started on activation";
    ExpectTimes(StartTimes([](Transform& t) { return ImageAlpha(t) > 0; }, 1.0f), {0, 0.1f, 0.2f, 0.3f, 0.4f});
    for (Transform* c : children) EXPECT_FLOAT_EQ(ImageAlpha(*c), 1.0f);

    group.PopEnd();
    // Times count from PopEnd. The last child goes first and still waits one step of 0.1 s, so
    // child 0 follows at 0.5 s.
    ExpectTimes(StartTimes([](Transform& t) { return ImageAlpha(t) < 1; }, 1.2f), {0.5f, 0.4f, 0.3f, 0.2f, 0.1f});
    for (Transform* c : children) EXPECT_FLOAT_EQ(ImageAlpha(*c), 0.0f);
    for (Transform* c : children) EXPECT_TRUE(c->gameObject().activeSelf()) << "nothing is switched off";
}

TEST_F(UIGroupAnimateTest, AChildWithNothingToFadeTakesNoDelaySlot) {
    Group(UIGroupAnimate::AnimateType::Fade, 1);
    EXPECT_TRUE(children[1]->gameObject().activeSelf()) << "switched on all the same";
    // ImageAlpha cannot be used here, since child 1 has no Image and the lookup gives null; this
    // version treats such a child as never moved.
    auto times = StartTimes(
        [](Transform& t) {
            auto* image = t.gameObject().GetComponent<Image>();
            return image && image->alpha() > 0;
        },
        1.0f);
    // Drops the -1 of child 1. Child 2 is then expected at 0.1 s, not 0.2 s, which shows that the
    // plain child used up no step.
    times.erase(times.begin() + 1);
    ExpectTimes(times, {0, 0.1f, 0.2f, 0.3f});
}

TEST_F(UIGroupAnimateTest, EachKindStartsFromItsOwnOffsetAndReturnsToTheCachedRest) {
    using Type = UIGroupAnimate::AnimateType;
    struct Case {
        Type type;
        Vector3 firstChildStart, lastChildStart;  // offsets from rest; children 0 and 4 sit left and right
        float startScale;
    };
    const Case cases[] = {
        {Type::MoveCenterHorizontal, {-100, 0, 0}, {100, 0, 0}, 1},
        {Type::MoveCenterVertical, {0, -80, 0}, {0, -80, 0}, 1},  // on the centre line: not below it
        {Type::Scale, {}, {}, 0},
        {Type::MoveBottomToTop, {0, -400, 0}, {0, -400, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The pointers from the previous round belong to a group that has been destroyed.
        children.clear();
        UIGroupAnimate& group = Group(c.type);
        std::vector<Vector3> rest;
        // The children are already displaced at this point, so their rest positions can only be
        // read from what the component cached beforehand.
        for (Transform* t : children) rest.push_back(group._cacheDic.at(UIGroupAnimate::CacheKey(*t)).localPosition);
        EXPECT_EQ(rest[0], Vector3(-240, 0, 0));
        EXPECT_EQ(children[0]->localPosition(), rest[0] + c.firstChildStart);
        EXPECT_EQ(children[4]->localPosition(), rest[4] + c.lastChildStart);
        // The scale is the same for all children of a kind, so the middle one stands for the
        // group.
        EXPECT_FLOAT_EQ(children[2]->localScale().x, c.startScale);
        if (c.type == Type::MoveBottomToTop) {
            EXPECT_FLOAT_EQ(children[3]->gameObject().GetComponent<CanvasGroup>()->alpha(), 0.0f);
        }
        RunFor(1.0f);
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->localPosition(), rest[i]);
            EXPECT_FLOAT_EQ(children[i]->localScale().x, 1.0f);
        }
        // Removes the whole row, so that the next kind starts on an empty canvas.
        DestroyImmediate(&group.gameObject());
    }
}

TEST_F(UIGroupAnimateTest, TheFirstCachedStateStaysTheRestState) {
    UIGroupAnimate& group = Group(UIGroupAnimate::AnimateType::MoveBottomToTop);
    // The children are still away from their places here. If PopStart cached their state again,
    // they would come to rest at these positions instead of at x = -240.
    Frames(3);  // mid-flight
    group.PopStart();
    RunFor(1.0f);
    EXPECT_EQ(children[0]->localPosition(), Vector3(-240, 0, 0));
}

}  // namespace
}  // namespace uitest
