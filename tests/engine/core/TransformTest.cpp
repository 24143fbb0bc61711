// Tree order, lookup by path and the local/world maths of Transform.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Names turns the current child order into plain strings, so an order can be compared as a list
// and a failed check prints readable names.
class TransformTest : public EngineTest {
protected:
    static std::vector<std::string> Names(const Transform& parent) {
        std::vector<std::string> out;
        for (Transform* t : parent.GetChildren()) out.push_back(t->gameObject().name());
        return out;
    }
};

// Compares each axis on its own within 0.0001: placements go through float rotations and scales,
// so a coordinate that should be 0 may come out as a tiny remainder. The label tells which check
// failed.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    constexpr float kTol = 1e-4f;
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
    EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// One row of the sibling table: move gets the parent and its children, made in the order a, b, c,
// d, and order is how the names must read afterwards.
struct SiblingCase {
    const char* what;
    std::function<void(Transform& parent, Transform& a, Transform& b, Transform& c, Transform& d)> move;
    std::vector<std::string> order;
};

TEST_F(TransformTest, SiblingOrderAfterMoves) {
    // SetSiblingIndex takes the place the child has after the move. In "forward", b leaves a, c, d
    // behind and goes in at index 2, giving a, c, b, d; inserting before index 2 of the old list
    // would leave it where it was. Indices out of range are clamped: 99 ends at the last place, -5
    // at the first.
    const std::vector<SiblingCase> cases = {
        {"forward", [](auto&, auto&, auto& b, auto&, auto&) { b.SetSiblingIndex(2); }, {"a", "c", "b", "d"}},
        {"backward", [](auto&, auto&, auto&, auto&, auto& d) { d.SetSiblingIndex(1); }, {"a", "d", "b", "c"}},
        {"last", [](auto&, auto& a, auto&, auto&, auto&) { a.SetAsLastSibling(); }, {"b", "c", "d", "a"}},
        {"first", [](auto&, auto&, auto&, auto& c, auto&) { c.SetAsFirstSibling(); }, {"c", "a", "b", "d"}},
        {"index clamped high",
         [](auto&, auto& a, auto&, auto&, auto&) { a.SetSiblingIndex(99); },
         {"b", "c", "d", "a"}},
        {"index clamped low", [](auto&, auto&, auto&, auto&, auto& d) { d.SetSiblingIndex(-5); }, {"d", "a", "b", "c"}},
        {"same place", [](auto&, auto&, auto& b, auto&, auto&) { b.SetSiblingIndex(1); }, {"a", "b", "c", "d"}},
        {"leave and come back",
         [](auto& p, auto&, auto& b, auto&, auto&) {
             // Detaching gives up the old place and coming back appends, so b returns behind d and
             // not at its former index 1.
             b.SetParent(nullptr);
             b.SetParent(&p);
         },
         {"a", "c", "d", "b"}},
        {"two moves",
         [](auto&, auto& a, auto&, auto&, auto& d) {
             // The second move works on the result of the first: d first gives d, a, b, c, then a
             // to index 3 gives d, b, c, a.
             d.SetAsFirstSibling();
             a.SetSiblingIndex(3);
         },
         {"d", "b", "c", "a"}},
        {"whole order",
         [](auto& p, auto& a, auto& b, auto& c, auto& d) {
             EXPECT_TRUE(p.SetChildOrder({&c, &a, &d, &b}));
         },
         {"c", "a", "d", "b"}},
        {"order naming one twice, refused",
         [](auto& p, auto& a, auto& b, auto& c, auto&) {
             // Four entries for four children, so a check of the length alone would accept this
             // list, though b stands twice and d is missing. The refusal has to leave the old
             // order whole, not half applied.
             EXPECT_FALSE(p.SetChildOrder({&b, &a, &c, &b}));
         },
         {"a", "b", "c", "d"}},
        {"order with one missing or a stranger, refused",
         [](auto& p, auto& a, auto& b, auto& c, auto&) {
             // The first list misses d; the second has the right length but names the parent,
             // which is not its own child. Both run on the same parent, so the order at the end
             // shows that neither changed it.
             EXPECT_FALSE(p.SetChildOrder({&c, &b, &a}));
             EXPECT_FALSE(p.SetChildOrder({&c, &b, &a, &p}));
         },
         {"a", "b", "c", "d"}},
    };
    for (const auto& tc : cases) {
        // Every row gets a reset engine and a new parent with four new children, so none starts
        // from the order an earlier row left.
        Engine::Reset();
        GameObject* p = Make("p");
        Transform* kids[4];
        const char* names[] = {"a", "b", "c", "d"};
        for (int i = 0; i < 4; ++i) kids[i] = &Make(names[i], &p->transform())->transform();
        tc.move(p->transform(), *kids[0], *kids[1], *kids[2], *kids[3]);
        EXPECT_THAT(Names(p->transform()), ElementsAreArray(tc.order)) << tc.what;
        // The siblings that were pushed aside must report their new index too, not only the child
        // that was moved.
        for (int i = 0; i < p->transform().childCount(); ++i)
            EXPECT_EQ(p->transform().GetChild(i)->GetSiblingIndex(), i) << tc.what;
    }
}

// Objects without a parent have a sibling order as well, kept among the scene's roots: moving y
// last turns x, y, z into x, z, y, and y reports index 2 while its parent stays null.
TEST_F(TransformTest, RootObjectsKeepTheirOrderInTheScene) {
    Make("x");
    Transform& y = Make("y")->transform();
    Make("z");
    y.SetAsLastSibling();
    std::vector<std::string> roots;
    for (GameObject* g : SceneManager::GetActiveScene().GetRootGameObjects()) roots.push_back(g->name());
    EXPECT_THAT(roots, ElementsAre("x", "z", "y"));
    EXPECT_EQ(y.parent(), nullptr);
    EXPECT_EQ(y.GetSiblingIndex(), 2);
}

TEST_F(TransformTest, FindByNameAndPath) {
    GameObject* tile = Make("tile");
    GameObject* bg = Make("bg", &tile->transform());
    GameObject* free = Make("free", &bg->transform());
    GameObject* icon = Make("icon", &tile->transform());
    icon->SetActive(false);
    Make("free", &tile->transform());  // same name one level up: a path picks the right one

    struct Case {
        const char* path;
        GameObject* expected;
    };
    // A bare name matches direct children only: "free" gives tile's third child, not the one under
    // bg that a depth-first search would meet first. An empty path, an empty part between slashes
    // and a missing first part all give null.
    const Case cases[] = {
        {"bg", bg},
        {"bg/free", free},
        {"icon", icon},  // inactive children are found too
        {"free", &tile->transform().GetChild(2)->gameObject()},
        {"bg/missing", nullptr},
        {"missing/free", nullptr},
        {"", nullptr},
        {"bg//free", nullptr},
    };
    for (const auto& c : cases) {
        Transform* found = tile->transform().Find(c.path);
        EXPECT_EQ(found ? &found->gameObject() : nullptr, c.expected) << '"' << c.path << '"';
    }
}

// GameObject::Find takes a bare name at any depth, but a path must begin at a root, unlike
// Transform::Find, whose path begins below the transform it is called on.
TEST_F(TransformTest, GameObjectFindSeesOnlyActiveObjects) {
    GameObject* root = Make("root");
    GameObject* panel = Make("panel", &root->transform());
    GameObject* button = Make("button", &panel->transform());
    EXPECT_EQ(GameObject::Find("button"), button);
    EXPECT_EQ(GameObject::Find("root/panel/button"), button);
    EXPECT_EQ(GameObject::Find("panel/button"), nullptr);  // a path starts at a root object
    // Only panel is switched off. The button is lost by name and by path because something above
    // it is inactive, while root, above the panel, is still found.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("button"), nullptr);
    EXPECT_EQ(GameObject::Find("root/panel/button"), nullptr);
    EXPECT_EQ(GameObject::Find("root"), root);
}

// Parent at (10,0,0), turned 90 degrees about z, scaled (2,1,1): local x is stretched, then
// becomes world y.
TEST_F(TransformTest, LocalWorldConversionsUnderRotatedScaledParent) {
    GameObject* parent = Make("parent");
    Transform& p = parent->transform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 1, 1});
    Transform& c = Make("child", &p)->transform();

    struct Case {
        Vector3 local, world;
    };
    // Scale comes first, then rotation, then position. Local (1,1,3) is stretched to (2,1,3),
    // turned to (-1,2,3) and moved by 10 to (9,2,3).
    const Case points[] = {
        {{0, 0, 0}, {10, 0, 0}}, {{1, 0, 0}, {10, 2, 0}}, {{0, 1, 0}, {9, 0, 0}}, {{1, 1, 3}, {9, 2, 3}}};
    for (const auto& pt : points) {
        c.SetLocalPosition(pt.local);
        ExpectNear(c.position(), pt.world, "position");
        ExpectNear(p.TransformPoint(pt.local), pt.world, "TransformPoint");
        ExpectNear(p.InverseTransformPoint(pt.world), pt.local, "InverseTransformPoint");
    }

    // The way back undoes those steps in reverse: (10,4,0) less the parent's position is (0,4,0),
    // turned back it is (4,0,0), and halving x gives (2,0,0).
    c.SetPosition({10, 4, 0});
    ExpectNear(c.localPosition(), {2, 0, 0}, "SetPosition");
    // Neither a direction nor a vector picks up the parent's position of 10. Local x becomes world
    // y in both, with length 1 as a direction and 2 as a vector.
    ExpectNear(p.TransformDirection({1, 0, 0}), {0, 1, 0}, "TransformDirection ignores scale");
    ExpectNear(p.TransformVector({1, 0, 0}), {0, 2, 0}, "TransformVector scales");
    ExpectNear(p.InverseTransformVector({0, 2, 0}), {1, 0, 0}, "InverseTransformVector");
    ExpectNear(p.InverseTransformDirection({0, 1, 0}), {1, 0, 0}, "InverseTransformDirection");

    c.SetLocalEulerAngles({0, 0, 30});
    ExpectNear(c.eulerAngles(), {0, 0, 120}, "world rotation adds up");
    // World 45 less the parent's 90 is -45, which reads back as 315.
    c.SetEulerAngles({0, 0, 45});
    ExpectNear(c.localEulerAngles(), {0, 0, 315}, "SetEulerAngles stores local");
    // The child is still turned 315 degrees against its parent here, yet the expected scale is the
    // plain product per axis, (2,1,1) times 3. Measuring the axes of the combined matrix would
    // give other numbers.
    c.SetLocalScale({3, 3, 3});
    ExpectNear(c.lossyScale(), {6, 3, 3}, "lossyScale");
}

TEST_F(TransformTest, ThreeLevelChainComposes) {
    Transform& a = Make("a")->transform();
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalEulerAngles({0, 0, 90});
    a.SetLocalScale({2, 2, 2});
    Transform& b = Make("b", &a)->transform();
    b.SetLocalPosition({1, 0, 0});
    b.SetLocalEulerAngles({0, 0, 90});
    Transform& c = Make("c", &b)->transform();
    c.SetLocalPosition({1, 0, 0});

    // b's local (1,0,0) is doubled and turned to (0,2,0), then moved to (10,2,0). c goes through
    // both parents: (1,1,0) in a's space, doubled to (2,2,0), turned to (-2,2,0), moved to
    // (8,2,0).
    ExpectNear(b.position(), {10, 2, 0}, "b");
    ExpectNear(c.position(), {8, 2, 0}, "c");
    ExpectNear(c.eulerAngles(), {0, 0, 180}, "c rotation");
    ExpectNear(c.lossyScale(), {2, 2, 2}, "c scale");
    ExpectNear(c.InverseTransformPoint({8, 2, 0}), {0, 0, 0}, "round trip");
}

TEST_F(TransformTest, EulerAnglesAreKeptAsSetAndRotateZThenXThenY) {
    Transform& t = Make("t")->transform();
    // Compared without tolerance: the angles are kept as written, so 720 must not be wrapped to 0
    // even though the rotation it stands for is none.
    t.SetLocalEulerAngles({0, 0, 720});
    EXPECT_EQ(t.localEulerAngles().z, 720);  // a whole-turn tween reads back what it wrote
    ExpectNear(t.TransformDirection({1, 0, 0}), {1, 0, 0}, "two full turns");

    // Forward tells the two orders apart: with y first it would turn to (1,0,0), and x would then
    // leave it there.
    t.SetLocalEulerAngles({90, 90, 0});
    // x first: forward goes down; then y: down stays down.
    ExpectNear(t.TransformDirection({0, 0, 1}), {0, -1, 0}, "x then y");
    // With y first, right would end at (0,0,-1), which a turn about z leaves alone.
    t.SetLocalEulerAngles({0, 90, 90});
    // z first: right goes up; then y about up leaves it.
    ExpectNear(t.TransformDirection({1, 0, 0}), {0, 1, 0}, "z then y");
    // A quaternion carries no angles to keep, so they are worked out from it. With x at 30, far
    // from 90, where y and z can no longer be told apart, the same three numbers come back.
    t.SetLocalRotation(Quaternion::Euler(30, 40, 50));
    ExpectNear(t.localEulerAngles(), {30, 40, 50}, "quaternion round trip");
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    Transform& p = Make("p")->transform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 2});

    Transform& kept = Make("kept")->transform();
    kept.SetLocalPosition({5, 5, 0});
    // Keeping the world placement means new local values: (5,5,0) less (10,0,0) is (-5,5,0),
    // turned back it is (5,5,0), and halved (2.5,2.5,0). The local rotation is 0 - 90, read as
    // 270.
    kept.SetParent(&p, true);
    ExpectNear(kept.position(), {5, 5, 0}, "world position stays");
    ExpectNear(kept.localPosition(), {2.5f, 2.5f, 0}, "local position");
    ExpectNear(kept.eulerAngles(), {0, 0, 0}, "world rotation stays");
    ExpectNear(kept.localEulerAngles(), {0, 0, 270}, "local rotation");
    ExpectNear(kept.lossyScale(), {1, 1, 1}, "world scale stays");

    Transform& local = Make("local")->transform();
    local.SetLocalPosition({5, 5, 0});
    // With false the local numbers stay and the object jumps: (5,5,0) is doubled to (10,10,0),
    // turned to (-10,10,0) and moved to (0,10,0).
    local.SetParent(&p, false);
    ExpectNear(local.localPosition(), {5, 5, 0}, "local kept");
    ExpectNear(local.position(), {0, 10, 0}, "moves with the parent");

    kept.SetParent(nullptr, true);
    ExpectNear(kept.localPosition(), {5, 5, 0}, "back at the root");
    EXPECT_EQ(kept.parent(), nullptr);
}

TEST_F(TransformTest, RefusesToParentUnderItselfOrADescendant) {
    Transform& a = Make("a")->transform();
    Transform& b = Make("b", &a)->transform();
    // A cycle would trap any walk up the parents, so both calls must leave the tree as it was.
    // Each logs its own error, hence the count of 2.
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetParent: 'a' cannot go under itself or its descendant 'b'"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
    GameObject* off = Make("off");
    off->SetActive(false);
    GameObject* a = Make("a");
    enginetest::Recorder& r = Record(a);
    // Empties the journal of what creating the object and its recorder wrote, so the next Take
    // holds only the callbacks of the move.
    journal.Take();
    // The object's own flag stays on; only its state in the hierarchy follows the new parent. That
    // is why going back to the root enables it again without a SetActive call.
    a->transform().SetParent(&off->transform());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_FALSE(r.isActiveAndEnabled());
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnDisable"));
    a->transform().SetParent(nullptr);
    EXPECT_THAT(journal.Take(), ElementsAre("a.OnEnable"));
}

}  // namespace

// World matrices are kept between moves: every kind of change above an object must still show
// in its world position, read right after a read that filled the kept matrices.
TEST_F(TransformTest, WorldPositionFollowsEveryChangeAboveAfterAnEarlierRead) {
    struct Case {
        const char* what;
        std::function<void(Transform& a, Transform& b, Transform& c, Transform& other)> change;
    };
    const Case cases[] = {
        {"grandparent moved",
         [](Transform& a, Transform&, Transform&, Transform&) {
             a.SetLocalPosition({3, 4, 0});
         }},
        {"parent turned",
         [](Transform&, Transform& b, Transform&, Transform&) {
             b.SetLocalEulerAngles({0, 0, 45});
         }},
        {"parent turned by quaternion",
         [](Transform&, Transform& b, Transform&, Transform&) {
             b.SetLocalRotation(Quaternion::Euler({0, 0, 30}));
         }},
        {"grandparent scaled",
         [](Transform& a, Transform&, Transform&, Transform&) {
             a.SetLocalScale({3, 1, 1});
         }},
        {"parent moved in world",
         [](Transform&, Transform& b, Transform&, Transform&) {
             b.SetPosition({-5, 1, 0});
         }},
        {"parent turned in world",
         [](Transform&, Transform& b, Transform&, Transform&) {
             b.SetRotation(Quaternion::Euler({0, 0, 10}));
         }},
        {"moved under another, keeping local values",
         [](Transform&, Transform&, Transform& c, Transform& other) { c.SetParent(&other, false); }},
        {"parent moved under another",
         [](Transform&, Transform& b, Transform&, Transform& other) { b.SetParent(&other, false); }},
        {"parent moved to the root",
         [](Transform&, Transform& b, Transform&, Transform&) { b.SetParent(nullptr, false); }},
    };
    // The engine is not reset between rows, so objects of the same names pile up; the rows work
    // through references and never look one up by name.
    for (const Case& k : cases) {
        Transform& a = Make("a")->transform();
        a.SetLocalPosition({10, 0, 0});
        a.SetLocalScale({2, 2, 2});
        Transform& b = Make("b", &a)->transform();
        b.SetLocalPosition({1, 0, 0});
        Transform& c = Make("c", &b)->transform();
        c.SetLocalPosition({1, 2, 0});
        Transform& other = Make("other")->transform();
        other.SetLocalPosition({0, 7, 0});
        other.SetLocalEulerAngles({0, 0, 90});
        (void)c.position();

        // For "grandparent moved", c stood at (14,4,0) when it was read before the change. Now
        // (1,2,0) plus b's (1,0,0), doubled and moved by (3,4,0), must give (7,8,0); a stale
        // matrix would still say (14,4,0).
        k.change(a, b, c, other);
        // The expected matrix is multiplied afresh from local matrices, each parent on the left of
        // what is below it, so it does not lean on the kept world matrices under test.
        Matrix4x4 chain = c.localMatrix();
        for (Transform* t = c.parent(); t; t = t->parent()) chain = t->localMatrix() * chain;
        ExpectNear(c.position(), chain.MultiplyPoint({0, 0, 0}), k.what);
        // The origin shows only where c is; a second point also shows a stale rotation or scale.
        ExpectNear(c.TransformPoint({1, 0, 0}), chain.MultiplyPoint({1, 0, 0}), k.what);
    }
}
