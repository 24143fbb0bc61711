// Lifecycle order tables: what is called, in which order, for the common situations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/BuildScope.h"

#include <map>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Recorder;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Attaches Recorder components that write their callbacks into a shared journal, drives frames by
// hand and compares the journal with the expected order. Take hands over the lines and empties the
// journal, so each comparison covers what happened since the one before it. Hooks such as onUpdate
// let a test create, disable or destroy objects from inside a callback. Handles tell whether an
// object is gone without touching freed memory.
class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, CreationRunsAwakeAndOnEnableAtOnceAndStartBeforeFirstUpdate) {
    GameObject* a = Make("a");
    Record(a);
    // The second recorder's label is added to the object's name, which gives "a2", so two
    // components on one object can be told apart.
    Record(a, "2");
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "a2.Awake", "a2.OnEnable"));

    driver.RunFrames(1);
    // The calls go in passes over the components: both Start calls come before the first Update,
    // and both Update calls before the first LateUpdate.
    EXPECT_THAT(journal.Take(),
                ElementsAre("a.Start", "a2.Start", "a.Update", "a2.Update", "a.LateUpdate", "a2.LateUpdate"));
    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "a2.Update", "a.LateUpdate", "a2.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
    GameObject* a = Make("a");
    a->SetActive(false);
    Record(a);
    driver.RunFrames(2);
    EXPECT_THAT(journal.Take(), IsEmpty());

    a->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable"));
    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, SubtreeActivationAndDeactivationGoParentFirst) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", &root->transform());
    GameObject* grandchild = Make("grand", &child->transform());
    GameObject* off = Make("off", &root->transform());
    off->SetActive(false);
    // root is switched off before the recorders are added, so none of them wakes early and the
    // activation below shows the complete order.
    root->SetActive(false);
    Record(root);
    Record(child);
    Record(grandchild);
    Record(off);
    EXPECT_THAT(journal.Take(), IsEmpty());

    root->SetActive(true);
    // off is missing because its own flag is still false; an active parent does not switch it on.
    EXPECT_THAT(journal.Take(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                                            "grand.Awake", "grand.OnEnable"));
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_FALSE(off->activeInHierarchy());

    child->SetActive(false);
    EXPECT_THAT(journal.Take(), ElementsAre("child.OnDisable", "grand.OnDisable"));
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_FALSE(grandchild->activeInHierarchy());

    root->SetActive(false);
    // child and grand were already disabled through child, so they get no second OnDisable.
    EXPECT_THAT(journal.Take(), ElementsAre("root.OnDisable"));
    // Re-enabling the inner object under an inactive parent changes nothing yet.
    child->SetActive(true);
    EXPECT_THAT(journal.Take(), IsEmpty());
    root->SetActive(true);
    // Awake runs once in a component's life, so a second activation brings OnEnable alone.
    EXPECT_THAT(journal.Take(), ElementsAre("root.OnEnable", "child.OnEnable", "grand.OnEnable"));
}

TEST_F(LifecycleTest, CallbackSeesWholeSubtreeInItsNewState) {
    GameObject* root = Make("root");
    GameObject* child = Make("child", &root->transform());
    root->SetActive(false);
    bool childActiveSeenByParent = false;
    // root's callback runs before child's own OnEnable, yet child already reads as active: the new
    // state is set on the subtree before the first callback goes out.
    Record(root).onEnable = [&](Recorder&) { childActiveSeenByParent = child->activeInHierarchy(); };
    root->SetActive(true);
    EXPECT_TRUE(childActiveSeenByParent);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenFirstEnabled) {
    GameObject* a = Make("a");
    Recorder& r = Record(a);
    r.SetEnabled(false);
    // Adding the component to an active object ran Awake and OnEnable at once. Start had not come
    // yet, and it stays owed until the component is enabled again.
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    driver.RunFrames(2);
    EXPECT_THAT(journal.Take(), IsEmpty());
    r.SetEnabled(true);
    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
    EXPECT_TRUE(r.isActiveAndEnabled());
}

// Components with only one of the per-frame calls, or none, beside each other.
struct UpdateOnly : Component {
    explicit UpdateOnly(Journal& j) : journal(j) {}
    void Update() override { journal.Add(name() + ".Update"); }
    Journal& journal;
};
struct LateOnly : Component {
    explicit LateOnly(Journal& j) : journal(j) {}
    void LateUpdate() override { journal.Add(name() + ".LateUpdate"); }
    Journal& journal;
};
struct Neither : Component {};
// Has no Update of its own but inherits one that overrides Component's, and it must still be
// called each frame.
struct UpdateInherited : UpdateOnly {
    using UpdateOnly::UpdateOnly;
};

TEST_F(LifecycleTest, EachPerFrameCallReachesTheComponentsWithOneOfTheirOwn) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    GameObject* c = Make("c");
    auto& neither = a->AddComponent<Neither>();
    auto& update = a->AddComponent<UpdateOnly>(journal);
    b->AddComponent<LateOnly>(journal);
    c->AddComponent<UpdateInherited>(journal);
    // Neither adds no line, and b's late call follows both updates although b was made before c.
    const std::vector<std::string> frame{"a.Update", "c.Update", "b.LateUpdate"};
    for (int i = 0; i < 3; ++i) {
        driver.RunFrames(1);
        EXPECT_THAT(journal.Take(), ElementsAreArray(frame)) << "frame " << i;
    }
    // Enabled again: at the end of the enabled order, as before; one without calls stays without.
    update.SetEnabled(false);
    neither.SetEnabled(false);
    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("c.Update", "b.LateUpdate"));
    neither.SetEnabled(true);
    update.SetEnabled(true);
    Make("d")->AddComponent<Neither>();
    Make("e")->AddComponent<LateOnly>(journal);
    driver.RunFrames(2);
    // Enabling a's component again puts it behind c's, so the order of a and c is swapped. e was
    // added last and comes after b. The list covers two frames.
    EXPECT_THAT(journal.Take(), ElementsAre("c.Update", "a.Update", "b.LateUpdate", "e.LateUpdate", "c.Update",
                                            "a.Update", "b.LateUpdate", "e.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartUpdatingNextFrame) {
    GameObject* spawner = Make("spawner");
    Recorder& s = Record(spawner);
    s.onUpdate = [&](Recorder&) {
        // The first frame after the fixture's setup has number 1, so exactly one object is spawned
        // over the two frames.
        if (Time::frameCount() == 1) Record(Make("spawned"));
    };
    journal.Take();
    driver.RunFrames(1);
    // Awake and OnEnable run inside spawner's Update, at the moment of creation, but the new
    // object gets neither Start nor LateUpdate in that frame.
    EXPECT_THAT(journal.Take(), ElementsAre("spawner.Start", "spawner.Update", "spawned.Awake", "spawned.OnEnable",
                                            "spawner.LateUpdate"));
    driver.RunFrames(1);
    // The owed Start runs at the beginning of the next frame, before spawner's Update.
    EXPECT_THAT(journal.Take(), ElementsAre("spawned.Start", "spawner.Update", "spawned.Update", "spawner.LateUpdate",
                                            "spawned.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToEndOfFrame) {
    // a, b, its child bc and c update in that order; in frame 2 one of them destroys a victim.
    struct Case {
        const char* what;
        const char* updater;  // whose Update calls Destroy
        const char* victim;
        std::vector<std::string> frame2;
    };
    const std::vector<Case> cases = {
        {"later object",
         "a",
         "b",
         {"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "b.OnDisable", "bc.OnDisable", "b.OnDestroy",
          "bc.OnDestroy"}},
        {"itself",
         "b",
         "b",
         {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "b.OnDisable", "bc.OnDisable",
          "b.OnDestroy", "bc.OnDestroy"}},
        {"earlier object, already updated",
         "c",
         "a",
         {"a.Update", "b.Update", "bc.Update", "c.Update", "b.LateUpdate", "bc.LateUpdate", "c.LateUpdate",
          "a.OnDisable", "a.OnDestroy"}},
        {"only the child",
         "a",
         "bc",
         {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "bc.OnDisable",
          "bc.OnDestroy"}},
    };
    for (const auto& tc : cases) {
        // Resetting starts the frame numbers again, so "frame 2" means the same in each case, and
        // it removes the former case's objects, whose names are used again.
        Engine::Reset();
        // Drops the OnDisable and OnDestroy lines that the reset has just caused.
        journal.Take();
        GameObject* a = Make("a");
        GameObject* b = Make("b");
        GameObject* bc = Make("bc", &b->transform());
        GameObject* c = Make("c");
        std::map<std::string, GameObject*> byName = {{"a", a}, {"b", b}, {"bc", bc}, {"c", c}};
        // The hook below captures this handle by reference, so it must outlive both frames; it is
        // declared in the loop body for that. It also turns empty when the object is freed, which
        // the last check relies on.
        Handle<GameObject> victim(byName[tc.victim]);
        for (const char* n : {"a", "b", "bc", "c"}) {
            Recorder& r = Record(byName[n]);
            if (std::string(n) == tc.updater)
                r.onUpdate = [&](Recorder&) {
                    if (Time::frameCount() == 2) Destroy(victim.get());
                };
        }
        // Frame 1 takes the Awake, OnEnable and Start lines out of the way, so that frame 2 holds
        // only per-frame calls and the destruction.
        driver.RunFrames(1);
        journal.Take();
        driver.RunFrames(1);
        auto lines = journal.Take();
        // From the call to Destroy on, the victim and its children get no further Update or
        // LateUpdate. When b destroys itself, b.Update is there but bc.Update is not. The
        // OnDisable and OnDestroy lines follow the last LateUpdate, parent before child.
        EXPECT_THAT(lines, ElementsAreArray(tc.frame2)) << tc.what;
        EXPECT_FALSE(victim) << tc.what;
    }
}

TEST_F(LifecycleTest, ObjectStaysFindableUntilEndOfFrame) {
    GameObject* a = Make("a");
    Make("b", &a->transform());
    Handle<GameObject> ha(a);
    Destroy(a);
    // Marking leaves the handle, the child and the lookup by name working; they fail only after
    // the frame has ended.
    EXPECT_TRUE(ha);
    EXPECT_TRUE(a->IsPendingDestroy());
    EXPECT_EQ(a->transform().childCount(), 1);
    EXPECT_EQ(GameObject::Find("b"), &a->transform().GetChild(0)->gameObject());
    driver.RunFrames(1);
    EXPECT_FALSE(ha);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsThatLong) {
    GameObject* a = Make("a");
    Handle<GameObject> h(a);
    Recorder& r = Record(a);
    // Keeps the Update and LateUpdate lines of some thirty frames out of the journal, so the few
    // lifecycle lines can be compared exactly.
    r.recordUpdates = false;
    Destroy(a, 0.5f);
    // At 60 frames a second half a second is 30 frames: after 29 the object is alive and not even
    // marked, and the 30th removes it.
    driver.RunFrames(29);
    EXPECT_TRUE(h);
    EXPECT_FALSE(a->IsPendingDestroy());
    driver.RunFrames(1);
    EXPECT_FALSE(h);
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject* a = Make("a");
    Recorder& r = Record(a);
    Handle<Recorder> h(r);
    Destroy(&r);
    // The component can still be found until the frame ends. Being marked already keeps it from
    // Start and Update, so the journal below has neither.
    EXPECT_EQ(a->GetComponent<Recorder>(), &r);
    driver.RunFrames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone) {
    GameObject* a = Make("a");
    DestroyImmediate(&a->transform());
    Destroy(&a->transform());
    driver.RunFrames(1);
    // The transform counts as a component, and it is the one left. Both ways of destroying it are
    // refused, which makes two errors in the log.
    EXPECT_EQ(a->componentCount(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Destroy: the transform of 'a' cannot be removed; destroy the object instead"));
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksAndFreesAtOnce) {
    GameObject* a = Make("a");
    Record(a);
    Handle<GameObject> h(a);
    journal.Take();
    DestroyImmediate(a);
    EXPECT_FALSE(h);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectNeverAwokenGetsNoOnDestroy) {
    GameObject* a = Make("a");
    a->SetActive(false);
    Record(a);
    DestroyImmediate(a);
    // Awake never ran, so there is nothing for OnDestroy to undo, and no OnDisable either.
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyFromOnDestroyHappensInTheSameEndOfFrame) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    Handle<GameObject> hb(b);
    // b is marked while the end-of-frame destruction is already under way. One frame is run, so
    // that step has to take up objects added during it and not leave them for the next frame.
    Record(a).onDestroy = [&](Recorder&) { Destroy(hb.get()); };
    Record(b);
    Destroy(a);
    driver.RunFrames(1);
    EXPECT_FALSE(hb);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(LifecycleTest, BuildScopeHoldsAwakeUntilTheTreeIsComplete) {
    Transform* foundChild = nullptr;
    {
        // The inner braces matter: the held Awake calls run when the scope object is destroyed at
        // the closing brace.
        BuildScope scope;
        GameObject* root = Make("root");
        // The hook is set after Record has returned, so it is in place in time only because Awake
        // is held. The path it looks up does not exist yet at this point either.
        Record(root).onAwake = [&](Recorder& r) { foundChild = r.transform().Find("bg/free"); };
        GameObject* bg = Make("bg", &root->transform());
        Record(bg);
        Make("free", &bg->transform());
        // Looks at the lines without taking them, since the journal must still be whole for the
        // check after the scope.
        EXPECT_THAT(journal.lines, IsEmpty());
    }
    EXPECT_THAT(journal.Take(), ElementsAre("root.Awake", "root.OnEnable", "bg.Awake", "bg.OnEnable"));
    ASSERT_NE(foundChild, nullptr);
    EXPECT_EQ(foundChild->gameObject().name(), "free");
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheLoopGoesOn) {
    GameObject* bad = Make("Bad");
    GameObject* good = Make("Good");
    // The exception costs Bad the rest of that one Update. Its LateUpdate and the other object's
    // calls still come, and it is called again in the next frame, so two frames give two errors.
    Record(bad).onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Record(good);
    driver.RunFrames(2);
    auto lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Good.Update"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bad.LateUpdate"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of 'Bad' (Recorder) failed: boom"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(LifecycleTest, DeactivatingAnotherObjectDuringUpdateSkipsItsUpdate) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    // b has had its Start in this frame but not its Update. Switching it off in the middle of the
    // pass must take effect at once, so b gets OnDisable and no further call.
    Record(a).onUpdate = [&](Recorder&) { b->SetActive(false); };
    Record(b);
    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                            "a.Update", "b.OnDisable", "a.LateUpdate"));
}

TEST_F(LifecycleTest, ResetDestroysLiveObjectsWithTheirCallbacks) {
    Record(Make("a"));
    journal.Take();
    // No frame is run here: a reset tears the objects down itself, with the same two callbacks as
    // an ordinary destruction.
    Engine::Reset();
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

}  // namespace
