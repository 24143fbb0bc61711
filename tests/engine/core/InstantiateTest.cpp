// Templates build fresh trees; Instantiate(GameObject&) copies a tree through Clone().
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Template.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Journal;
using ::testing::ElementsAre;

namespace {

// Finds its part by name in Awake, as template-built components do.
struct Tile : Copyable<Tile> {
    Journal* journal = nullptr;
    int kind = 0;
    Transform* freeMark = nullptr;  // inside the tile's own tree
    GameObject* board = nullptr;    // outside it
    Handle<GameObject> selection;   // inside, kept weakly

    void Awake() override {
        // Searches only when the field is empty, so a copy keeps the pointer it got from
        // RemapReferences. The IsChildOf test then tells a mark in this tile's tree from one still
        // pointing into the original, which would be journalled as "nothing of its own".
        if (!freeMark) freeMark = transform().Find("bg/free");
        bool own = freeMark && freeMark->IsChildOf(transform());
        if (journal) journal->Add(name() + ".Awake sees " + (own ? "its bg/free" : "nothing of its own"));
    }
    // Remap swaps a reference into the copied tree for its counterpart in the copy and returns one
    // from outside, such as board, unchanged. A new reference field needs a line here, or the copy
    // would go on pointing at the original's parts.
    void RemapReferences(const CloneMap& map) override {
        freeMark = map.Remap(freeMark);
        board = map.Remap(board);
        selection = map.Remap(selection);
    }
};

// Not copyable: has no Clone().
struct Runtime : Component {};

class InstantiateTest : public EngineTest {
protected:
    // Lists direct children in sibling order, so a test can check names and positions together.
    static std::vector<std::string> Names(const Transform& parent) {
        std::vector<std::string> out;
        for (Transform* t : parent.GetChildren()) out.push_back(t->gameObject().name());
        return out;
    }
};

// Meant to run as a template's builder, where Awake is held back. Called on its own, AddComponent
// would run Awake at once, before journal is set and before bg/free exists.
GameObject* MakeTile(Transform* parent, Journal* journal) {
    GameObject* root = GameObject::Create("ChessTile", parent);
    root->AddComponent<Tile>().journal = journal;  // Awake waits until the tree below exists
    GameObject* bg = GameObject::Create("bg", &root->transform());
    GameObject::Create("free", &bg->transform());
    return root;
}

TEST_F(InstantiateTest, TemplateBuildsAFreshTreeAsLastChild) {
    GameObject* boardRoot = Make("board");
    Make("existing", &boardRoot->transform());
    Template chessTile("ChessTile", [this](Transform* parent) { return MakeTile(parent, &journal); });

    // The free function and the member function are two ways to the same result, so both are
    // tried. "existing" has index 0, which puts the two tiles at 1 and 2.
    GameObject* first = Instantiate(chessTile, &boardRoot->transform());
    GameObject* second = chessTile.Instantiate(&boardRoot->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_THAT(Names(boardRoot->transform()), ElementsAre("existing", "ChessTile", "ChessTile"));
    EXPECT_EQ(second->transform().GetSiblingIndex(), 2);
    EXPECT_THAT(journal.Take(), ElementsAre("ChessTile.Awake sees its bg/free", "ChessTile.Awake sees its bg/free"));
    // Both instances hold a bg/free, so this makes sure that the first found its own.
    EXPECT_EQ(first->GetComponent<Tile>()->freeMark, first->transform().Find("bg/free"));
}

TEST_F(InstantiateTest, BuilderMadeUnderAnotherParentIsMovedLast) {
    // Whatever the builder did with the order, the new root ends up last.
    GameObject* p = Make("p");
    Make("x", &p->transform());
    Template t("Front", [](Transform* parent) {
        GameObject* g = GameObject::Create("front", parent);
        // Inside the builder the order is now front, x. Instantiate moves the finished root back
        // behind x.
        g->transform().SetAsFirstSibling();
        return g;
    });
    t.Instantiate(&p->transform());
    EXPECT_THAT(Names(p->transform()), ElementsAre("x", "front"));
}

TEST_F(InstantiateTest, BrokenTemplatesAreLoggedAndGiveNull) {
    Template empty;
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void, and the one below as nullptr_t, and neither is a GameObject*.
    Template throws("Boom", [](Transform*) -> GameObject* { throw std::runtime_error("no sprite"); });
    Template nothing("Nothing", [](Transform*) -> GameObject* { return nullptr; });
    EXPECT_EQ(empty.Instantiate(), nullptr);
    // The builder's exception does not reach the caller: it ends up in the log with its message,
    // and the result is null as for the other two.
    EXPECT_EQ(throws.Instantiate(), nullptr);
    EXPECT_EQ(nothing.Instantiate(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template '' is empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template 'Boom' failed: no sprite"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template 'Nothing' built nothing"));
}

TEST_F(InstantiateTest, CopyKeepsSettingsAndPointsInternalReferencesAtTheCopy) {
    GameObject* boardObject = Make("board");
    Template chessTile("ChessTile", [this](Transform* parent) { return MakeTile(parent, &journal); });
    GameObject* original = chessTile.Instantiate(&boardObject->transform());
    original->transform().SetLocalPosition({1, 2, 3});
    original->transform().SetLocalEulerAngles({0, 0, 45});
    original->transform().SetLocalScale({2, 2, 1});
    Tile* tile = original->GetComponent<Tile>();
    tile->kind = 7;
    tile->board = boardObject;
    // Added after the template was built, so the copy has to follow the tree as it is now, not as
    // the builder made it.
    GameObject* select = Make("select", &original->transform());
    select->SetActive(false);
    tile->selection = select;
    original->AddComponent<Runtime>();
    // Drops the original's Awake line, so the check near the end sees only what the copy wrote.
    journal.Take();

    GameObject* copy = Instantiate(*original, &boardObject->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "ChessTile(Clone)");
    // The original is the board's only child, at index 0, so the copy lands at 1.
    EXPECT_EQ(copy->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(copy->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->transform().localEulerAngles(), (Vector3{0, 0, 45}));
    EXPECT_EQ(copy->transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(copy->transform().Find("bg/free")->gameObject().name(), "free");  // children keep their names

    Tile* c = copy->GetComponent<Tile>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, tile);
    // Plain fields come over through Clone(). The next three checks cover the remapped ones: a
    // pointer inside the tree, a pointer outside it and a weak handle.
    EXPECT_EQ(c->kind, 7);
    EXPECT_EQ(c->freeMark, copy->transform().Find("bg/free"));
    EXPECT_EQ(c->board, boardObject);
    EXPECT_EQ(c->selection.get(), &copy->transform().Find("select")->gameObject());
    EXPECT_FALSE(c->selection->activeSelf());  // inactive parts stay inactive

    // A component without Clone() costs only itself: the rest of the object is still copied, and a
    // warning names what was left out.
    EXPECT_EQ(copy->GetComponent<Runtime>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Instantiate: Runtime on 'ChessTile' cannot be copied; left out"));
    // Awake of the copy ran once, after the copy was complete and its references remapped.
    EXPECT_THAT(journal.Take(), ElementsAre("ChessTile(Clone).Awake sees its bg/free"));
    // Remapping changes the copy's fields only, so the original still points into its own tree.
    EXPECT_EQ(tile->freeMark, original->transform().Find("bg/free"));
}

TEST_F(InstantiateTest, CopyIntoTheOriginalsOwnTreeCopiesOnlyTheOriginal) {
    GameObject* a = Make("a");
    Make("b", &a->transform());
    // The copy lands under the very object it was made from. It must hold just b: if a(Clone) were
    // taken for one of the children to copy, the copy would contain itself.
    GameObject* copy = Instantiate(*a, &a->transform());
    EXPECT_THAT(Names(a->transform()), ElementsAre("b", "a(Clone)"));
    EXPECT_THAT(Names(copy->transform()), ElementsAre("b"));
}

TEST_F(InstantiateTest, CopyOfAnInactiveObjectStaysAsleepUntilActivated) {
    // Recorder has no Clone(), so this local type adds one and inherits the constructor that takes
    // the journal. The journal is held by reference, so original and copy write to the same one.
    struct CopyRecorder : Copyable<CopyRecorder, enginetest::Recorder> {
        using Copyable::Copyable;
    };
    GameObject* pooled = Make("pooled");
    // Has to come before AddComponent, which would otherwise run Awake and OnEnable on the
    // original at once and fill the journal.
    pooled->SetActive(false);
    pooled->AddComponent<CopyRecorder>(journal);
    GameObject* copy = Instantiate(*pooled);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), nullptr);
    // Without a parent, the copy becomes a root object of the active scene.
    EXPECT_EQ(copy->scene(), &SceneManager::GetActiveScene());
    ASSERT_NE(copy->GetComponent<CopyRecorder>(), nullptr);
    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(), ::testing::IsEmpty());
    copy->SetActive(true);
    // SetActive runs Awake and OnEnable at once. Start is not in the list because it waits for the
    // next frame.
    EXPECT_THAT(journal.Take(), ElementsAre("pooled(Clone).Awake", "pooled(Clone).OnEnable"));
}

TEST_F(InstantiateTest, CopyStartsUpdatingOnTheNextFrame) {
    struct Counter : Copyable<Counter> {
        int updates = 0;
        void Update() override { ++updates; }
    };
    // Created before the spawner, so in frame 1 this object updates first and the copy is taken
    // with updates at 1. With the order reversed, the copy would start from 0.
    GameObject* a = Make("a");
    a->AddComponent<Counter>();
    Counter* copied = nullptr;
    struct Spawner : Component {
        GameObject* source = nullptr;
        // A local class can't use the test's local variables, so the result goes out through a
        // pointer to copied. The null check in Update keeps it to one copy.
        Counter** out = nullptr;
        void Update() override {
            if (!*out) *out = Instantiate(*source)->GetComponent<Counter>();
        }
    };
    auto& s = Make("spawner")->AddComponent<Spawner>();
    s.source = a;
    s.out = &copied;
    driver.RunFrames(1);
    ASSERT_NE(copied, nullptr);
    // The copy, made during frame 1, gets no Update of its own in that frame: it holds the copied
    // 1, and two more frames bring it to 3, level with the original.
    EXPECT_EQ(copied->updates, 1);  // the count is a setting like any other and was copied
    driver.RunFrames(2);
    EXPECT_EQ(copied->updates, 3);
    EXPECT_EQ(a->GetComponent<Counter>()->updates, 3);
}

}  // namespace
