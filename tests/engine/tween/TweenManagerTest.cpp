/*
 * Checks how tweens leave the manager: by a kill, by finishing, by losing their target or by a
 * throwing callback, and what calls back into the manager do during an update. The tests start
 * tweens on the fixture's values, step time with Frames in steps of 1/8 s, then compare values,
 * the noted events and the active count. A kill reports through its callbacks, while a tween whose
 * target is gone, or whose callback threw, must leave without any.
 */
#include "engine/tween/TweenManager.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

class TweenManagerTest : public ::testing::Test, public test::TweenFixture {
protected:
    test::Animated a, b;
};

struct KillCase {
    const char* name;
    bool complete;
    // With completion the kill jumps to the end value; without it the value stays where two frames
    // of a one-second tween left it, 2/8 = 0.25.
    float value;  // after the kill
    Strings events;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter through WithParamInterface because TweenManagerTest already derives from
// Test; TestWithParam would bring in a second Test base.
class TweenKillTest : public TweenManagerTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillTest, ById) {
    Linear(a, 1, 1.0f).SetId("Moneytxt").OnComplete(Note("complete")).OnKill(Note("kill"));
    Linear(b, 1, 1.0f).SetId("MoneyTxt");  // ids are case-sensitive
    Frames(2);
    EXPECT_EQ(tweens.Kill("Moneytxt", GetParam().complete), 1);
    EXPECT_FLOAT_EQ(a.value, GetParam().value);
    EXPECT_EQ(events, GetParam().events);
    Frames(2);
    EXPECT_FLOAT_EQ(a.value, GetParam().value);
    // The other tween has run on through all four frames, 4/8 = 0.5, so the kill did not reach the
    // id that differs only in case.
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    EXPECT_FALSE(tweens.IsTweening("Moneytxt"));
    EXPECT_TRUE(tweens.IsTweening("MoneyTxt"));
}

TEST_P(TweenKillTest, ByTargetAndByObjectId) {
    int owner = 0;
    Linear(a, 1, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Linear(b, 1, 1.0f).SetId(&owner).OnComplete(Note("complete")).OnKill(Note("kill"));
    test::Animated c;
    Linear(c, 1, 1.0f);
    Frames(2);
    EXPECT_EQ(tweens.Kill(&a, GetParam().complete), 1);
    EXPECT_EQ(tweens.Kill(&owner, GetParam().complete), 1);
    EXPECT_FLOAT_EQ(a.value, GetParam().value);
    EXPECT_FLOAT_EQ(b.value, GetParam().value);
    // Callbacks run inside Kill, so the first tween's events are all noted before the second kill
    // begins: with completion, complete, kill, complete, kill.
    Strings twice = GetParam().events;
    twice.insert(twice.end(), GetParam().events.begin(), GetParam().events.end());
    EXPECT_EQ(events, twice);
    Frames(2);
    EXPECT_FLOAT_EQ(c.value, 0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kill, TweenKillTest,
                         ::testing::Values(KillCase{"WithoutCompletion", false, 0.25f, {"kill"}},
                                           KillCase{"WithCompletion", true, 1.0f, {"complete", "kill"}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweenManagerTest, KillReachesTweensThatHaveNotRunYet) {
    Linear(a, 1, 1.0f).SetDelay(1).SetId("late");
    EXPECT_EQ(tweens.Kill("late", true), 1);
    // Completion applies even within the delay: the end value is written although the tween never
    // took a start value.
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(tweens.Kill("late"), 0);
    EXPECT_EQ(tweens.Kill(static_cast<const void*>(nullptr)), 0);
}

TEST_F(TweenManagerTest, KillAllStopsEverything) {
    Linear(a, 1, 1.0f).OnKill(Note("kill"));
    tweens.NewSequence().Append(Linear(b, 1, 1.0f)).OnKill(Note("kill"));
    Frames(1);
    // The sequence counts as one and its nested tween is not counted on its own, hence 2 rather
    // than 3.
    EXPECT_EQ(tweens.KillAll(), 2);
    EXPECT_EQ(events, (Strings{"kill", "kill"}));
    Frames(8);
    EXPECT_EQ(a.value, b.value);
    EXPECT_LT(a.value, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ChangingAnIdMovesTheTweenBetweenIds) {
    auto& t = Linear(a, 1, 1.0f).SetId("old");
    t.SetId("new");
    EXPECT_EQ(tweens.Kill("old"), 0);
    EXPECT_EQ(tweens.Kill("new"), 1);
}

TEST_F(TweenManagerTest, HandlesReadAsGoneOnceTheTweenIsFreed) {
    TweenHandle h = Linear(a, 1, 0.25f);
    EXPECT_TRUE(h.IsActive());
    Frames(2);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(h.Get(), nullptr);
    // The old handle must stay empty even if the new tween takes its place in storage; otherwise
    // h.Kill() below would stop a tween it never referred to, and b would not reach 1.
    TweenHandle next = Linear(b, 1, 0.25f);  // may reuse the freed slot
    EXPECT_EQ(h.Get(), nullptr);
    h.Kill();
    Frames(2);
    EXPECT_EQ(b.value, 1);
    EXPECT_FALSE(next);
    EXPECT_FALSE(TweenHandle{});
}

TEST_F(TweenManagerTest, ATweenOnADestroyedTargetIsDroppedSilently) {
    Linear(a, 1, 1.0f).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(2);
    a.alive = false;
    events.clear();
    Frames(8);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    // Not even the kill callback runs, since callbacks may use the object that is gone.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_FALSE(tweens.IsTweening(&a));
}

TEST_F(TweenManagerTest, ATargetDestroyedEarlierInTheSameFrameIsNotWritten) {
    b.value = 7;
    // The callback takes no time, so the joined tween also starts at 0 and both fall due in the
    // first frame. The target must therefore be checked right before the write, not once at the
    // start of the update. Ten frames pass the 1 s mark where "after" would have run.
    tweens.NewSequence()
        .AppendCallback([this] { b.alive = false; })
        .Join(Linear(b, 1, 1.0f))
        .AppendCallback(Note("after"));
    Frames(10);
    EXPECT_EQ(b.value, 7);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenManagerTest, ASequenceGoesWhenTheTargetOfANestedTweenGoes) {
    // A flying star: its pool callback must not run once the star is gone.
    tweens.NewSequence().Append(Linear(a, 1, 0.5f)).AppendInterval(0.5f).AppendCallback(Note("return-to-pool"));
    // At 0.625 s the nested tween has already finished and the sequence is in its interval, which
    // lasts until 1 s. The loss of the target must still end the whole sequence.
    Frames(5);
    a.alive = false;
    Frames(8);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ALinkedObjectEndsTheTweenLikeATarget) {
    bool windowAlive = true;
    // The animated value itself stays alive here, so only the link's check can end the tween.
    Linear(a, 1, 1.0f).SetLink(TweenTarget{nullptr, [&] { return windowAlive; }}).OnComplete(Note("complete"));
    Frames(2);
    windowAlive = false;
    Frames(8);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenManagerTest, TweensMadeByCallbacksStartOnTheNextFrame) {
    Linear(a, 1, 0.125f).OnComplete([this] { Linear(b, 1, 0.25f); });
    Frames(1);
    EXPECT_EQ(a.value, 1);
    // Without this rule b would advance in the frame that created it, and its progress would
    // depend on when in the update the callback ran.
    EXPECT_EQ(b.value, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
}

TEST_F(TweenManagerTest, ATweenCanKillItselfFromItsOwnCallbacks) {
    // Both kills arrive while the manager is updating that very tween, at 0.25 after the second
    // frame. The plain kill leaves the value there; the completing one moves it to 1 and notes
    // completion just once.
    Linear(a, 1, 1.0f).SetId("self").OnUpdate([this] {
        if (a.value >= 0.25f) tweens.Kill("self");
    });
    Linear(b, 1, 1.0f)
        .SetId("done")
        .OnUpdate([this] {
            if (b.value >= 0.25f) tweens.Kill("done", true);
        })
        .OnComplete(Note("complete"));
    Frames(4);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_EQ(b.value, 1);
    EXPECT_EQ(events, Strings{"complete"});
}

TEST_F(TweenManagerTest, AThrowingCallbackDropsOnlyItsTween) {
    Linear(a, 1, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); }).OnKill(Note("kill"));
    Linear(b, 1, 1.0f);
    EXPECT_NO_THROW(Frames(8));
    EXPECT_EQ(b.value, 1);
    // The throwing tween is dropped without its kill callback, and the exception does not leave
    // Update, so b still gets its eight frames.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, UpdateFromACallbackIsIgnored) {
    Linear(a, 1, 1.0f).OnUpdate([this] { tweens.Update(10); });
    Frames(4);
    // Four frames of 1/8 s give 0.5; had a nested Update(10) counted, the tween would have
    // finished at 1.
    EXPECT_FLOAT_EQ(a.value, 0.5f);
}

TEST_F(TweenManagerTest, NegativeFrameTimesDoNotRewind) {
    Linear(a, 1, 1.0f);
    Frames(4);
    tweens.Update(-1);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
}

}  // namespace
}  // namespace engine
