// Timed sequences against the 60 fps fixed-step driver: when waits end, who stops them, how tasks
// await each other, delayed calls, and failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/EngineFixture.h"
#include "engine/flow/Scheduler.h"
#include "engine/flow/Wait.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Journal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Notes "<what>@<frame>" so the tables can say in which frame each step ran.
struct Runner : Component {
    Journal* journal = nullptr;
    bool flag = false;
    // The default of -1 matches no frame, since counting starts at 0, so the flag stays down
    // unless a test sets this.
    int flagFrame = -1;  // Update raises the flag in this frame

    void Note(const std::string& what) { journal->Add(what + "@" + std::to_string(Time::frameCount())); }
    void Update() override {
        if (Time::frameCount() == flagFrame) flag = true;
    }

    // Takes a function so that the wait is made inside the running task, after "begin" is noted.
    // It is passed by value and so lives in the coroutine frame; a reference to the caller's
    // temporary would dangle once the task suspends.
    Task Waits(std::function<WaitAwaiter()> make) {
        Note("begin");
        co_await make();
        Note("end");
    }
    Task TwoWaits() {
        co_await Wait(0.5f);
        Note("first");
        co_await Wait(0.5f);
        Note("second");
    }
    Task Child(const char* tag, float seconds) {
        Note(std::string(tag) + ".in");
        co_await Wait(seconds);
        Note(std::string(tag) + ".out");
    }
    Task Parent() {
        Note("parent.in");
        co_await Child("a", 0.25f);
        co_await Child("b", 0.25f);
        co_await Quick();  // a task that finishes at once is awaited without a frame's delay
        Note("parent.out");
    }
    Task Quick() {
        Note("quick");
        co_return;
    }
    // With 0 it throws before any wait, while StartCoroutine is still on the stack; with a
    // positive delay it throws when the scheduler resumes it in a later frame.
    Task Throws(float after) {
        if (after > 0) co_await Wait(after);
        throw std::runtime_error("tile missing");
    }
    Task Catches() {
        try {
            co_await Throws(0.1f);
        } catch (const std::exception& e) {
            Note(std::string("caught ") + e.what());
        }
        // C++ does not allow co_await inside a catch handler, so the wait stands after the block.
        co_await NextFrame();
        Note("after");
    }
    Task AwaitsCoroutine(Coroutine other) {
        co_await other;
        Note("other done");
    }
    Task Forever() {
        for (;;) {
            co_await NextFrame();
            Note("tick");
        }
    }
    Task DeactivatesItself() {
        Note("before");
        // This stops the very task that is executing. Its frame is still in use, so the body goes
        // on to the next co_await and is simply not resumed from there.
        gameObject().SetActive(false);
        Note("still running until it waits");
        co_await NextFrame();
        Note("never");
    }
};

// Tells by its destruction that the coroutine frame holding it was freed.
struct FrameGuard {
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

struct Holder : Component {
    Task Hold(bool* freed, int* resumed) {
        // The guard is a local of the coroutine frame and the loop below has no exit, so its
        // destructor runs only when the suspended frame itself is destroyed.
        FrameGuard guard{freed};
        for (;;) {
            co_await Wait(0.1f);
            ++*resumed;
        }
    }
    // Stopping the outer task must free the inner one's frame too.
    Task Outer(bool* freed, int* resumed) { co_await Hold(freed, resumed); }
    // The token is never read. As a by-value parameter it lives as long as the coroutine frame, so
    // a weak_ptr held outside shows when the frame is freed.
    Task Keeps(std::shared_ptr<int> token) { co_await NextFrame(); }
};

class CoroutineTest : public EngineTest {
protected:
    Runner& MakeRunner(const std::string& name = "runner", Transform* parent = nullptr) {
        Runner& r = Make(name, parent)->AddComponent<Runner>();
        r.journal = &journal;
        return r;
    }
};

// Waits last a whole number of frames, rounded up, and at least one: 0.5 s is 30 frames, 0.51 s is
// 30.6 and so 31, and zero or negative waits end in the next frame. The count starts from the
// frame in which the task began, so half a second from frame 10 ends in frame 40.
TEST_F(CoroutineTest, WaitsEndInTheExpectedFrame) {
    struct Case {
        const char* what;
        int startFrame;  // 0: before the first frame; otherwise from Update of that frame
        std::function<WaitAwaiter()> wait;
        int endFrame;
    };
    const std::vector<Case> cases = {
        {"Wait(0)", 0, [] { return Wait(0); }, 1},
        {"negative wait", 0, [] { return Wait(-1); }, 1},
        {"NextFrame", 0, [] { return NextFrame(); }, 1},
        {"one step", 0, [] { return Wait(1.0f / 60); }, 1},
        {"half a second", 0, [] { return Wait(0.5f); }, 30},
        {"just over half", 0, [] { return Wait(0.51f); }, 31},
        {"one second", 0, [] { return Wait(1); }, 60},
        {"started in Update, NextFrame", 10, [] { return NextFrame(); }, 11},
        {"started in Update, Wait(0)", 10, [] { return Wait(0); }, 11},
        {"started in Update, half a second", 10, [] { return Wait(0.5f); }, 40},
        {"realtime", 0, [] { return WaitRealtime(0.5f); }, 30},
    };
    for (const auto& c : cases) {
        Engine::Reset();
        Runner& r = MakeRunner();
        if (c.startFrame == 0) {
            r.StartCoroutine(r.Waits(c.wait));
        } else {
            // Starts the task from inside Update, because a start between RunFrames calls would
            // not show how a wait counts when the frame is already under way.
            struct Start : Component {
                std::function<void()> fn;
                int frame = 0;
                void Update() override {
                    if (Time::frameCount() == frame) fn();
                }
            };
            auto& s = Make("s")->AddComponent<Start>();
            s.frame = c.startFrame;
            s.fn = [&r, &c] { r.StartCoroutine(r.Waits(c.wait)); };
        }
        driver.RunFrames(c.endFrame + 5);
        EXPECT_THAT(journal.Take(),
                    ElementsAre("begin@" + std::to_string(c.startFrame), "end@" + std::to_string(c.endFrame)))
            << c.what;
    }
}

TEST_F(CoroutineTest, WaitUntilSeesAFlagRaisedInThatFramesUpdate) {
    Runner& r = MakeRunner();
    r.flagFrame = 7;
    // Predicates are checked after the Update calls of a frame, so a flag raised in Update of
    // frame 7 ends the wait in frame 7 and not in frame 8.
    r.StartCoroutine(r.Waits([&r] { return WaitUntil([&r] { return r.flag; }); }));
    driver.RunFrames(10);
    EXPECT_THAT(journal.Take(), ElementsAre("begin@0", "end@7"));

    r.flag = true;  // already true: still ends no earlier than the next frame
    r.StartCoroutine(r.Waits([&r] { return WaitUntil([&r] { return r.flag; }); }));
    r.StartCoroutine(r.Waits([&r] { return WaitWhile([&r] { return !r.flag; }); }));
    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("begin@10", "begin@10", "end@11", "end@11"));
}

TEST_F(CoroutineTest, ConsecutiveWaitsAddUpAndTimeScaleStretchesThem) {
    Runner& r = MakeRunner();
    r.StartCoroutine(r.TwoWaits());
    driver.RunFrames(60);
    EXPECT_THAT(journal.Take(), ElementsAre("first@30", "second@60"));

    // At half speed 0.5 s of game time takes 60 frames, so the two waits started at frame 60 end
    // at 120 and 180. WaitRealtime ignores the scale and still needs 30 frames, ending at 90.
    Time::SetTimeScale(0.5f);
    r.StartCoroutine(r.TwoWaits());
    r.StartCoroutine(r.Waits([] { return WaitRealtime(0.5f); }));
    driver.RunFrames(120);
    EXPECT_THAT(journal.Take(), ElementsAre("begin@60", "end@90", "first@120", "second@180"));
}

TEST_F(CoroutineTest, TasksAwaitTasksInOrder) {
    Runner& r = MakeRunner();
    Coroutine co = r.StartCoroutine(r.Parent());
    // StartCoroutine runs the body at once up to its first real wait, through nested tasks too, so
    // both entries exist before any frame has run.
    EXPECT_THAT(journal.Take(), ElementsAre("parent.in@0", "a.in@0"));
    driver.RunFrames(15);
    // Each 0.25 s wait is 15 frames. The parent resumes in the frame in which the child ends, so b
    // starts in frame 15 and ends in frame 30.
    EXPECT_THAT(journal.Take(), ElementsAre("a.out@15", "b.in@15"));
    EXPECT_TRUE(co.IsRunning());
    driver.RunFrames(20);
    EXPECT_THAT(journal.Take(), ElementsAre("b.out@30", "quick@30", "parent.out@30"));
    EXPECT_FALSE(co.IsRunning());
    EXPECT_EQ(Scheduler::coroutineCount(), 0u);
}

TEST_F(CoroutineTest, AwaitingAStartedCoroutineContinuesWhenItEndsOrIsStopped) {
    Runner& r = MakeRunner();
    Coroutine child = r.StartCoroutine(r.Child("c", 0.5f));
    r.StartCoroutine(r.AwaitsCoroutine(child));
    driver.RunFrames(40);
    // The awaiting task comes later in start order, so it sees the end in the same frame.
    EXPECT_THAT(journal.Take(), ElementsAre("c.in@0", "c.out@30", "other done@30"));

    Coroutine forever = r.StartCoroutine(r.Forever());
    r.StartCoroutine(r.AwaitsCoroutine(forever));
    // Forever starts at frame 40 and ticks in 41 and 42. It is stopped between frames, so the
    // awaiting task notices at its next turn, in frame 43.
    driver.RunFrames(2);
    forever.Stop();
    driver.RunFrames(2);
    EXPECT_THAT(journal.Take(), ElementsAre("tick@41", "tick@42", "other done@43"));

    r.StartCoroutine(r.AwaitsCoroutine(Coroutine()));  // nothing to wait for
    EXPECT_THAT(journal.Take(), ElementsAre("other done@44"));
}

TEST_F(CoroutineTest, StoppedByDeactivationAndDestructionButNotByDisablingTheComponent) {
    struct Case {
        const char* what;
        std::function<void(GameObject& parent, GameObject& self, Component& c)> act;
        bool keepsRunning;
    };
    const std::vector<Case> cases = {
        {"object deactivated", [](GameObject&, GameObject& self, Component&) { self.SetActive(false); }, false},
        {"parent deactivated", [](GameObject& p, GameObject&, Component&) { p.SetActive(false); }, false},
        {"object destroyed", [](GameObject&, GameObject& self, Component&) { Destroy(&self); }, false},
        {"parent destroyed", [](GameObject& p, GameObject&, Component&) { Destroy(&p); }, false},
        {"component destroyed", [](GameObject&, GameObject&, Component& c) { Destroy(&c); }, false},
        {"destroyed at once", [](GameObject&, GameObject& self, Component&) { DestroyImmediate(&self); }, false},
        {"component disabled", [](GameObject&, GameObject&, Component& c) { c.SetEnabled(false); }, true},
        {"delayed destroy not yet due", [](GameObject&, GameObject& self, Component&) { Destroy(&self, 10); }, true},
    };
    for (const auto& c : cases) {
        Engine::Reset();
        GameObject* parent = Make("parent");
        GameObject* self = Make("self", &parent->transform());
        Holder& h = self->AddComponent<Holder>();
        bool freed = false;
        int resumed = 0;
        Coroutine co = h.StartCoroutine(h.Outer(&freed, &resumed));
        // The raw pointer dangles once the object is gone, so this handle tells whether self may
        // still be touched afterwards.
        Handle<GameObject> selfAlive(self);
        // A wait of 0.1 s is 6 frames, so 12 frames resume the inner task twice, and 12 more bring
        // it to 4 only if it survived the action.
        driver.RunFrames(12);
        ASSERT_EQ(resumed, 2) << c.what;
        c.act(*parent, *self, h);
        driver.RunFrames(12);
        EXPECT_EQ(co.IsRunning(), c.keepsRunning) << c.what;
        EXPECT_EQ(resumed, c.keepsRunning ? 4 : 2) << c.what;
        EXPECT_EQ(freed, !c.keepsRunning) << c.what;
        // Reactivation makes sense only for objects that still exist. The tasks were stopped for
        // good, not paused, so the count has to stay at 2.
        if (!c.keepsRunning && selfAlive) {
            self->SetActive(true);
            parent->SetActive(true);
            driver.RunFrames(12);
            EXPECT_EQ(resumed, 2) << c.what << ": not restarted by reactivation";
        }
        Engine::Reset();  // frames still running write to this iteration's flags
    }
}

TEST_F(CoroutineTest, DestroyMarkedObjectsCoroutineDoesNotRunInItsLastFrame) {
    Runner& r = MakeRunner();
    r.StartCoroutine(r.Forever());
    struct Killer : Component {
        GameObject* victim = nullptr;
        void Update() override {
            // Destroy is called in Update, before that frame's coroutines resume, so the mark
            // alone must be enough to suppress the third tick.
            if (Time::frameCount() == 3) Destroy(victim);
        }
    };
    Make("killer")->AddComponent<Killer>().victim = &r.gameObject();
    driver.RunFrames(5);
    EXPECT_THAT(journal.Take(), ElementsAre("tick@1", "tick@2"));
}

TEST_F(CoroutineTest, CoroutineThatDeactivatesItsObjectRunsOnToItsNextWaitOnly) {
    Runner& r = MakeRunner();
    Coroutine co = r.StartCoroutine(r.DeactivatesItself());
    EXPECT_FALSE(co.IsRunning());
    r.gameObject().SetActive(true);
    driver.RunFrames(3);
    EXPECT_THAT(journal.Take(), ElementsAre("before@0", "still running until it waits@0"));
}

TEST_F(CoroutineTest, StopCoroutineAndStopAll) {
    Runner& r = MakeRunner();
    Coroutine a = r.StartCoroutine(r.Child("a", 0.5f));
    r.StartCoroutine(r.Child("b", 0.5f));
    // Task a is suspended in its wait here, so it has noted "a.in" but must not reach "a.out"; b
    // has to stay untouched.
    r.StopCoroutine(a);
    r.StopCoroutine(a);            // twice is harmless
    r.StopCoroutine(Coroutine());  // and so is nothing
    driver.RunFrames(31);
    EXPECT_THAT(journal.Take(), ElementsAre("a.in@0", "b.in@0", "b.out@30"));

    // Both start at frame 31. Child c would end at 61, which the 40 frames run after the stop
    // would reach.
    r.StartCoroutine(r.Forever());
    r.StartCoroutine(r.Child("c", 0.5f));
    driver.RunFrames(1);
    r.StopAllCoroutines();
    driver.RunFrames(40);
    EXPECT_THAT(journal.Take(), ElementsAre("c.in@31", "tick@32"));
    EXPECT_EQ(Scheduler::coroutineCount(), 0u);
}

TEST_F(CoroutineTest, StartingOnAnInactiveObjectIsRefused) {
    Runner& r = MakeRunner("sleeper");
    r.gameObject().SetActive(false);
    Coroutine co = r.StartCoroutine(r.Child("x", 0));
    EXPECT_FALSE(co);
    // The empty journal shows that calling Child only creates a suspended task; its body would
    // first run in StartCoroutine, which refused it.
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Coroutine not started: 'sleeper' is inactive"));
}

TEST_F(CoroutineTest, ExceptionInATaskIsLoggedWithTheObjectNameAndTheLoopGoesOn) {
    Runner& bad = MakeRunner("BoardManager");
    Runner& good = MakeRunner("good");
    bad.StartCoroutine(bad.Throws(0));      // fails inside StartCoroutine
    bad.StartCoroutine(bad.Throws(0.25f));  // fails in a later frame
    good.StartCoroutine(good.Forever());
    // 20 frames cover the second failure in frame 15 and give Forever one tick each, so 20 entries
    // show that no frame was lost to either exception. The one coroutine left is Forever.
    driver.RunFrames(20);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Task of 'BoardManager' failed: tile missing"));
    EXPECT_EQ(journal.Take().size(), 20u);
    EXPECT_EQ(Scheduler::coroutineCount(), 1u);
}

TEST_F(CoroutineTest, ExceptionInAnAwaitedTaskReachesTheAwaitingTask) {
    Runner& r = MakeRunner();
    r.StartCoroutine(r.Catches());
    driver.RunFrames(10);
    // 0.1 s is 6 frames. The exception passes through co_await into the handler in that same
    // frame, and since it is caught there, nothing is logged as an error.
    EXPECT_THAT(journal.Take(), ElementsAre("caught tile missing@6", "after@7"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(CoroutineTest, FailingWaitUntilPredicateStopsOnlyThatTask) {
    Runner& r = MakeRunner("pred");
    // A throwing predicate acts as if co_await itself had thrown, so Waits ends there without
    // noting "end".
    Coroutine co =
        r.StartCoroutine(r.Waits([] { return WaitUntil([]() -> bool { throw std::runtime_error("bad"); }); }));
    driver.RunFrames(2);
    EXPECT_FALSE(co.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Task of 'pred' failed: bad"));
    EXPECT_THAT(journal.Take(), ElementsAre("begin@0"));
}

TEST_F(CoroutineTest, MovedOrDroppedTasksFreeTheirFrames) {
    Holder& h = Make("h")->AddComponent<Holder>();
    auto tokenA = std::make_shared<int>(), tokenB = std::make_shared<int>();
    std::weak_ptr<int> a_(tokenA), b_(tokenB);
    {
        // Neither task is started: the frame with its token exists from the call on, and the Task
        // object owns it.
        Task a = h.Keeps(std::move(tokenA));
        Task b = h.Keeps(std::move(tokenB));
        EXPECT_FALSE(a_.expired());
        a = std::move(b);  // the old frame of `a` goes now
        EXPECT_TRUE(a_.expired());
        EXPECT_FALSE(b_.expired());
        // A move hands the frame over, so c is now its only owner and frees it at the end of the
        // scope.
        Task c = std::move(a);
        EXPECT_FALSE(b_.expired());
    }
    EXPECT_TRUE(b_.expired());

    auto tokenC = std::make_shared<int>();
    std::weak_ptr<int> c_(tokenC);
    h.StartCoroutine(h.Keeps(std::move(tokenC)));
    EXPECT_FALSE(c_.expired());
    driver.RunFrames(1);
    EXPECT_TRUE(c_.expired());  // a finished task is freed at once
}

TEST_F(CoroutineTest, InvokeRunsOnceAfterItsDelayAndCanBeCancelled) {
    Runner& r = MakeRunner();
    std::vector<int> fired;
    // Packs the call and its frame into one number: 1030 is call 1 in frame 30, and 4001 is call
    // 4, which with zero delay still waits for frame 1.
    auto note = [&](int tag) { return [&fired, tag] { fired.push_back(tag * 1000 + Time::frameCount()); }; };
    r.Invoke(note(1), 0.5f);
    InvokeHandle cancelled = r.Invoke(note(2), 0.5f);
    InvokeHandle byOwner = r.Invoke(note(3), 0.5f);
    r.Invoke(note(4), 0);
    EXPECT_TRUE(cancelled.IsPending());
    driver.RunFrames(10);
    // The two ways to cancel, through the handle and through the owner. Call 1 is still due at
    // frame 30, so IsInvoking has to stay true.
    cancelled.Cancel();
    r.CancelInvoke(byOwner);
    EXPECT_FALSE(cancelled.IsPending());
    EXPECT_TRUE(r.IsInvoking());
    driver.RunFrames(30);
    EXPECT_THAT(fired, ElementsAre(4001, 1030));
    EXPECT_FALSE(r.IsInvoking());
    EXPECT_EQ(Scheduler::invokeCount(), 0u);
}

TEST_F(CoroutineTest, InvokeRepeatingAndCancelAll) {
    Runner& r = MakeRunner();
    std::vector<int> frames;
    // The first call comes after 30 frames, then one every 15: 30, 45 and 60. The next would come
    // at 75, well inside the 60 frames run after the cancel.
    r.InvokeRepeating([&] { frames.push_back(Time::frameCount()); }, 0.5f, 0.25f);
    driver.RunFrames(60);
    r.CancelInvoke();
    driver.RunFrames(60);
    EXPECT_THAT(frames, ElementsAre(30, 45, 60));
    EXPECT_FALSE(r.IsInvoking());
}

TEST_F(CoroutineTest, DelayedCallsWaitThroughDeactivationAndEndWithTheObject) {
    Runner& r = MakeRunner("caller");
    int calls = 0;
    r.Invoke([&] { ++calls; }, 0.25f);
    // Unlike a coroutine, a delayed call is not dropped by deactivation: it falls due in frame 15
    // while the object is inactive.
    r.gameObject().SetActive(false);
    driver.RunFrames(20);
    EXPECT_EQ(calls, 1);

    r.gameObject().SetActive(true);
    r.Invoke([&] { ++calls; }, 0.25f);
    Destroy(&r.gameObject());
    driver.RunFrames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Scheduler::invokeCount(), 0u);
}

TEST_F(CoroutineTest, FailingInvokeIsLoggedAndOthersStillRun) {
    Runner& r = MakeRunner("timer");
    int calls = 0;
    // Both calls fall due in frame 1, so the exception of the first has to be contained for the
    // second to run in the same frame.
    r.Invoke([] { throw std::runtime_error("late"); }, 0);
    r.Invoke([&] { ++calls; }, 0);
    driver.RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invoke on 'timer' failed: late"));
}

}  // namespace
