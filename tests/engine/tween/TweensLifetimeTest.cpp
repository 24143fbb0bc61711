/*
 * Checks how tweens end early: killed by target or id, dropped because their target was destroyed,
 * or forgotten in an engine reset. A kill may run callbacks, and completes the tween first if
 * asked to; a destroyed target or a reset must run none. The tests start tweens, step the frame
 * loop, end them in one of these ways, then step on to prove that nothing is written or called
 * later. The fixture's event list records the callbacks in order, and the return value of Kill
 * tells how many tweens it ended.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/tween/TweensFixture.h"

namespace engine {
namespace {

class TweensLifetime : public test::TweensFixture {};

using Strings = std::vector<std::string>;

// One way to kill, with the state expected after 0.25 s of a one second tween from 0 to 1. Plain
// kills leave x at 0.25; completing kills move it to 1 and report complete before kill.
struct KillCase {
    const char* name;
    bool complete;
    float x;  // after the kill
    Strings events;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class TweensKillTest : public test::TweensFixture, public ::testing::WithParamInterface<KillCase> {};

// Two tweens share target a, so Kill must return 2. The scale tween, running from 1 to 0, stands
// at 0.75 when cut off, or at 0 when completed.
TEST_P(TweensKillTest, ByTargetStopsOnlyThatTargetsTweens) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tweens::LocalMoveX(a->transform(), 1, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    Tweens::ScaleY(a->transform(), 0, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(b->transform(), 1, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(Tweens::Kill(&a->transform(), GetParam().complete), 2);
    EXPECT_EQ(a->transform().localPosition().x, GetParam().x);
    EXPECT_EQ(a->transform().localScale().y, GetParam().complete ? 0 : 0.75f);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_FALSE(Tweens::IsTweening(&a->transform()));
    EXPECT_TRUE(Tweens::IsTweening(&b->transform()));
    // Two further frames show that a stays as the kill left it and no event is repeated, while b
    // carries on to 0.5.
    Frames(2);
    EXPECT_EQ(a->transform().localPosition().x, GetParam().x);
    EXPECT_EQ(b->transform().localPosition().x, 0.5f);
    EXPECT_EQ(events, GetParam().events);
}

// The first tween's target is content's transform and its id is window, so window's key must reach
// it although nothing of window itself is tweened. The second has a different id and must survive.
TEST_P(TweensKillTest, ByObjectIdStopsTweensOfOtherTargetsTaggedWithIt) {
    GameObject* window = GameObject::Create("window");
    GameObject* content = GameObject::Create("content", &window->transform());
    Tweens::LocalMoveX(content->transform(), 1, 1)
        .SetEase(Ease::Linear)
        .SetId(window)
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Tweens::LocalMoveY(content->transform(), 1, 1).SetId("other");
    Frames(2);
    EXPECT_EQ(Tweens::Kill(content, GetParam().complete), 0);  // its transform is the target
    EXPECT_EQ(Tweens::Kill(*window, GetParam().complete), 1);
    EXPECT_EQ(content->transform().localPosition().x, GetParam().x);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_TRUE(Tweens::IsTweening("other"));
}

INSTANTIATE_TEST_SUITE_P(Kill, TweensKillTest,
                         ::testing::Values(KillCase{"WithoutCompletion", false, 0.25f, {"kill"}},
                                           KillCase{"WithCompletion", true, 1.0f, {"complete", "kill"}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Not a first base: its Component part sits at a different address than the whole object.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 0;
};
struct Mixed : Tagged, Component {
    float value = 0;
};

// The same component reaches the manager as a Mixed owner and as a Component id. Both have to give
// one key, or a kill through a base pointer would miss tweens, so Kill must return 2 here.
TEST_F(TweensLifetime, AComponentIsTheSameKeyWhateverBaseItIsSeenAs) {
    auto& m = GameObject::Create("m")->AddComponent<Mixed>();
    const Component* asComponent = &m;
    // Guards the premise: if both pointers held the same address, the checks below would pass
    // without proving anything.
    ASSERT_NE(static_cast<const void*>(asComponent), static_cast<const void*>(&m));
    Tweens::To<float>(
        m, [&] { return m.value; }, [&](const float& v) { m.value = v; }, 1, 1);
    Tweens::LocalMoveX(m.transform(), 1, 1).SetId(asComponent);
    EXPECT_TRUE(Tweens::IsTweening(asComponent));
    EXPECT_EQ(Tweens::Kill(asComponent), 2);
}

// The two ways to destroy an object. Lambdas without captures convert to this plain function
// pointer.
struct DestroyCase {
    const char* name;
    void (*destroy)(GameObject*);
};

void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }

class TweensDestroyedTest : public test::TweensFixture, public ::testing::WithParamInterface<DestroyCase> {};

// Destroying tile takes its child root along, so the sequence on root has to vanish as well as the
// tween on tile. The count of updates stays at the 1 from the first frame.
TEST_P(TweensDestroyedTest, ATweenOnADestroyedTargetIsDroppedWithoutCallbacks) {
    GameObject* tile = GameObject::Create("tile");
    GameObject* root = GameObject::Create("root", &tile->transform());
    int updates = 0;
    Tweens::LocalMoveX(tile->transform(), 1, 1)
        .OnUpdate([&] { ++updates; })
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Tweens::Sequence(root->transform())
        .Append(Tweens::Scale(root->transform(), 0.8f, 0.3f))
        .AppendCallback(Note("callback"))
        .SetId(tile)
        .OnKill(Note("kill"));
    const void* key = tile;  // the pointer dangles afterwards; the key stays usable
    Frames(1);
    GetParam().destroy(tile);
    Frames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Tweens::Manager().IsTweening(key));
    // Even a kill that asks for completion finds nothing: completing would write to objects that
    // no longer exist.
    EXPECT_EQ(Tweens::Kill(key, true), 0);
    // Runs past the time at which both tweens would have ended, so a late completion would show up
    // in events.
    Frames(8);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Destroy, TweensDestroyedTest,
                         ::testing::Values(DestroyCase{"AtTheEndOfTheFrame", [](GameObject* o) { Destroy(o); }},
                                           DestroyCase{"Immediately", [](GameObject* o) { DestroyImmediate(o); }}),
                         [](const auto& test) { return std::string(test.param.name); });

// Destroys another object from its Update.
struct Destroyer : Component {
    GameObject* victim = nullptr;
    // Update comes before the tween step, so in frame 2 the victim is already marked, but not yet
    // removed, when its tween is due.
    void Update() override {
        if (victim && Time::frameCount() == 2) Destroy(victim);
    }
};

TEST_F(TweensLifetime, AnObjectMarkedForDestructionIsNotWrittenInItsLastFrame) {
    GameObject* victim = GameObject::Create("victim");
    GameObject::Create("killer")->AddComponent<Destroyer>().victim = victim;
    Transform* t = &victim->transform();
    // Starts at a value the tween cannot produce, so an update that never ran would be told apart
    // from one that wrote 0.
    float seen = -1;
    Tweens::LocalMoveX(*t, 1, 1).SetEase(Ease::Linear).OnUpdate([&] { seen = t->localPosition().x; });
    Frames(2);
    EXPECT_EQ(seen, 0.125f);  // the second frame's tween phase skipped it
}

TEST_F(TweensLifetime, KillingATweenWhoseTargetIsGoneRunsNoCallbacks) {
    GameObject* b = GameObject::Create("b");
    Tweens::LocalMoveX(b->transform(), 1, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1);
    DestroyImmediate(b);  // gone before the next tween phase could notice
    EXPECT_EQ(Tweens::KillAll(), 0);
    EXPECT_EQ(Tweens::KillAll(true), 0);
    EXPECT_TRUE(events.empty());
}

// The first step ends in frame 1, and its callback destroys b before the step that moves b begins.
// The sequence therefore has to check a step's target when it gets there, not once per frame;
// neither the later callback nor OnKill may run.
TEST_F(TweensLifetime, ASequenceWhoseNextTargetIsDestroyedByItsOwnCallbackStopsThere) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(a->transform(), 1, 0.125f))
        .AppendCallback([b] { DestroyImmediate(b); })
        .Append(Tweens::LocalMoveX(b->transform(), 1, 0.125f))  // starts in the same frame
        .AppendCallback(Note("after"))
        .OnKill(Note("kill"));
    Frames(1);
    Frames(2);
    EXPECT_EQ(a->transform().localPosition().x, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

// The second tween has no owner that could be destroyed, so nothing but the reset itself can stop
// it. The value is read after the reset and must not change in the next four frames.
TEST_F(TweensLifetime, EngineResetForgetsEveryTweenWithoutCallbacks) {
    GameObject* a = GameObject::Create("a");
    float free = 0;
    Tweens::LocalMoveX(a->transform(), 1, 1).OnKill(Note("kill"));
    Tweens::To<float>([&] { return free; }, [&](const float& v) { free = v; }, 1, 1).OnKill(Note("kill"));
    Frames(1);
    Engine::Reset();
    const float after = free;
    Frames(4);
    EXPECT_EQ(free, after);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

// The tile hint: an endless sequence tagged with the tile's object, stopped and reset on demand.
struct Tile : Component {
    Transform* root = nullptr;
    // Kills first in both cases, so repeated calls never stack sequences. The sequence is found by
    // its id, since its target is root and not this object. The kill leaves root wherever the loop
    // had brought it, which is why switching off also restores scale and angles.
    void SetTipsAnimation(bool on) {
        Tweens::Kill(&gameObject());
        if (!on) {
            root->SetLocalScale(Vector3::one());
            root->SetLocalEulerAngles(Vector3::zero());
            return;
        }
        Tweens::Sequence(*root)
            .Append(Tweens::Scale(*root, 0.8f, 0.3f).SetDelay(0.2f))
            .Append(Tweens::LocalRotate(*root, {0, 0, -10}, 0.1f))
            .Append(Tweens::LocalRotate(*root, {0, 0, 0}, 0.15f))
            .Append(Tweens::LocalRotate(*root, {0, 0, -10}, 0.1f))
            .Append(Tweens::LocalRotate(*root, {0, 0, 0}, 0.15f))
            .Append(Tweens::Scale(*root, 1, 0.3f))
            .SetLoops(-1)
            .SetId(&gameObject());
    }
};

TEST_F(TweensLifetime, TileHintLoopsUntilSwitchedOff) {
    GameObject* o = GameObject::Create("tile");
    auto& tile = o->AddComponent<Tile>();
    tile.root = &GameObject::Create("root", &o->transform())->transform();
    tile.SetTipsAnimation(true);
    tile.SetTipsAnimation(true);  // restarting replaces the running hint
    // One, because the second call replaced the first sequence, and the tweens appended to a
    // sequence are not counted on their own.
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 1);
    Frames(4);  // 0.5 s: 0.2 delay + 0.3 scale
    EXPECT_FLOAT_EQ(tile.root->localScale().x, 0.8f);
    // Of those 0.325 s the delay takes 0.2 again, leaving 0.125 s of shrinking, so the scale must
    // already be below 1.
    Frames(9);  // one loop is 1.3 s; 1.625 s is 0.325 s into the second
    EXPECT_LT(tile.root->localScale().x, 1.0f);
    tile.SetTipsAnimation(false);
    Frames(8);
    EXPECT_EQ(tile.root->localScale(), Vector3::one());
    EXPECT_EQ(tile.root->localEulerAngles(), Vector3::zero());
    EXPECT_FALSE(Tweens::IsTweening(o));
}

}  // namespace
}  // namespace engine
