/*
 * Checks how a Sequence lays tweens, pauses and callbacks on one timeline and plays them. Tests
 * build a sequence from fresh tweens, advance the shared manager by frames of 0.125 s, then
 * compare animated values and recorded events with hand-computed times. Building has to come
 * before the first frame, because a running sequence refuses additions. Later tests cover looping,
 * nesting, early completion and who controls a tween once it belongs to a sequence.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

class SequenceTest : public ::testing::Test, public test::TweenFixture {
protected:
    // Both start at 0 unless a test sets them first.
    test::Animated a, b;
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterAnotherFromWhereThePreviousEnded) {
    auto& seq = tweens.NewSequence();
    seq.Append(Linear(a, 1, 0.5f)).Append(Linear(a, 3, 0.5f));
    EXPECT_EQ(seq.Duration(), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(a.value, 2.0f);  // second tween started from 1
    Frames(2);
    EXPECT_EQ(a.value, 3);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, JoinStartsWithTheTweenAddedLast) {
    auto& seq = tweens.NewSequence();
    // The second tween of a begins at 0.5 + 0.25 = 0.75 s, and Join gives b that same start. Since
    // b runs 1 s against 0.5 s for a, it sets the total of 1.75 s.
    seq.Append(Linear(a, 1, 0.5f)).AppendInterval(0.25f).Append(Linear(a, 2, 0.5f)).Join(Linear(b, 4, 1.0f));
    EXPECT_EQ(seq.Duration(), 1.75f);
    Frames(6);  // 0.75 s: both later tweens have just begun
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(a.value, 1.5f);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    Frames(6);
    EXPECT_EQ(a.value, 2);
    EXPECT_EQ(b.value, 4);
}

TEST_F(SequenceTest, InsertPlacesATweenAtATimeAndCanLengthenTheSequence) {
    auto& seq = tweens.NewSequence();
    // Insert uses an absolute time and may leave a gap: a ends at 0.25 s, b runs from 0.5 to 1.0
    // s. After five frames, 0.625 s, b is a quarter done.
    seq.Append(Linear(a, 1, 0.25f)).Insert(0.5f, Linear(b, 1, 0.5f));
    EXPECT_EQ(seq.Duration(), 1.0f);
    Frames(5);
    EXPECT_EQ(a.value, 1);
    EXPECT_FLOAT_EQ(b.value, 0.25f);
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireInTimeOrder) {
    auto& seq = tweens.NewSequence();
    seq.AppendCallback(NoteTime("first"))
        .Append(Linear(a, 1, 0.25f).OnComplete(NoteTime("moved")))
        .AppendInterval(0.5f)
        .AppendCallback(NoteTime("after-interval"))
        .InsertCallback(0.5f, NoteTime("inserted"))
        .OnComplete(NoteTime("done"));
    Frames(8);
    // A callback at time 0 fires in the first frame, hence 0.125. Insertion order does not matter:
    // "inserted" was added last yet precedes "after-interval". At 0.75 s the callback comes before
    // the sequence's own completion.
    EXPECT_EQ(events, (Strings{"first@0.125000", "moved@0.250000", "inserted@0.500000", "after-interval@0.750000",
                               "done@0.750000"}));
}

TEST_F(SequenceTest, ANestedDelayOffsetsItsTweenInsideTheSequence) {
    auto& seq = tweens.NewSequence();
    seq.Append(Linear(a, 1, 0.25f).SetDelay(0.25f)).AppendCallback(NoteTime("end"));
    // The delay counts towards the length, so the following callback lands at 0.25 + 0.25 s.
    EXPECT_EQ(seq.Duration(), 0.5f);
    Frames(2);
    EXPECT_EQ(a.value, 0);
    Frames(2);
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(events, Strings{"end@0.500000"});
}

TEST_F(SequenceTest, RestartLoopsRewindTheTweensAndRepeatTheCallbacks) {
    // The shape of a tile's hint: shrink, wiggle, grow back, forever.
    a.value = 1;
    auto& seq = tweens.NewSequence();
    // One lap is the 0.25 s delay plus four moves of 0.25 s, 1.25 s or ten frames. The last moves
    // bring a and b back to their starting values, so rewinding causes no jump.
    seq.Append(Linear(a, 0.5f, 0.25f).SetDelay(0.25f))
        .Append(Linear(b, -10, 0.25f))
        .Append(Linear(b, 0, 0.25f))
        .Append(Linear(a, 1, 0.25f))
        .AppendCallback(Note("lap"))
        .SetLoops(-1);
    Frames(10);  // 1.25 s: the first lap ends
    EXPECT_EQ(events, Strings{"lap"});
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 0);
    Frames(2);  // still in the delay of the second lap
    EXPECT_EQ(a.value, 1);
    Frames(1);
    // Frame 13 is 0.375 s into the second lap, halfway through shrinking from 1 to 0.5.
    EXPECT_FLOAT_EQ(a.value, 0.75f);
    Frames(2);
    EXPECT_FLOAT_EQ(b.value, -5);
    Frames(5);
    EXPECT_EQ(events, (Strings{"lap", "lap"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    auto& seq = tweens.NewSequence();
    seq.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    // The second loop runs from 1.0 s back to 0, so 1.25 s elapsed is timeline position 0.75, the
    // middle of b's tween.
    Frames(10);  // 1.25 s: going back through the second tween
    EXPECT_EQ(a.value, 1);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.value, 0);
    Frames(2);
    EXPECT_EQ(a.value, 0);
    // Completion is reported once, after both loops, not at the turning point.
    EXPECT_EQ(events, Strings{"done"});
}

TEST_F(SequenceTest, SequencesNest) {
    auto& inner = tweens.NewSequence();
    inner.Append(Linear(a, 1, 0.25f)).AppendCallback(NoteTime("inner"));
    auto& outer = tweens.NewSequence();
    // A lap is 0.25 s of pause, 0.25 s of inner and 0.25 s moving a back, 0.75 s in all. The inner
    // callback fires at 0.5 s and again at 0.75 + 0.5 = 1.25 s.
    outer.AppendInterval(0.25f).Append(inner).Append(Linear(a, 0, 0.25f)).SetLoops(2);
    Frames(5);
    EXPECT_EQ(events, Strings{"inner@0.500000"});
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    Frames(7);
    EXPECT_EQ(events, (Strings{"inner@0.500000", "inner@1.250000"}));
    EXPECT_EQ(a.value, 0);
}

TEST_F(SequenceTest, KillWithCompletionRunsTheRestOfTheTimeline) {
    auto& seq = tweens.NewSequence();
    seq.Append(Linear(a, 1, 0.5f)).AppendCallback(Note("cb")).Append(Linear(b, 2, 0.5f)).SetId("seq");
    Frames(1);
    // Killed after one frame with completion requested, the sequence still applies both end values
    // and fires the callback in between.
    tweens.Kill("seq", true);
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 2);
    EXPECT_EQ(events, Strings{"cb"});
}

TEST_F(SequenceTest, OnlyFreshTweensCanBeAdded) {
    auto& running = Linear(a, 1, 1.0f);
    Frames(1);
    auto& seq = tweens.NewSequence();
    // Both are refused without effect: one tween has already been updated, and a sequence cannot
    // contain itself.
    seq.Append(running).Append(seq);
    EXPECT_EQ(seq.ItemCount(), 0u);
    EXPECT_EQ(seq.Duration(), 0);

    // Endless looping would leave the sequence without a finite length, so adding the tween resets
    // it to one play.
    auto& endless = Linear(b, 1, 0.25f).SetLoops(-1);
    seq.Append(endless);
    EXPECT_EQ(endless.Loops(), 1);  // plays once inside a sequence
    EXPECT_EQ(seq.Duration(), 0.25f);
    Frames(1);
    seq.AppendInterval(3);  // refused: the sequence runs
    EXPECT_EQ(seq.Duration(), 0.25f);
}

TEST_F(SequenceTest, ANestedTweenCannotBeKilledAlone) {
    auto& inner = Linear(a, 1, 0.5f);
    // A handle is used because the tween is freed later, when a plain reference would dangle.
    TweenHandle innerHandle = inner;
    tweens.NewSequence().Append(inner).SetId("seq");
    // Has no effect, since the sequence now controls the tween; a still reaches 1.
    innerHandle.Kill();
    Frames(4);
    EXPECT_EQ(a.value, 1);
    EXPECT_FALSE(tweens.IsTweening("seq"));
    Frames(1);
    EXPECT_EQ(innerHandle.Get(), nullptr);  // freed with its sequence
}

TEST_F(SequenceTest, AnEmptySequenceCompletesAtOnce) {
    // With nothing to play, completion waits for the first update, which leaves time to attach the
    // callback.
    tweens.NewSequence().OnComplete(Note("done"));
    Frames(1);
    EXPECT_EQ(events, Strings{"done"});
}

}  // namespace
}  // namespace engine
