/*
 * Checks the tween builders by running them through the engine's frame loop in 1/8 s steps and
 * comparing the values they leave on their targets. Two parameterized suites work from tables: one
 * samples linear tweens halfway and at the end, the other expects punches and shakes to leave
 * their start and return to it exactly. Both hand a Rig's child to a case's start function and
 * look at it through its read function, so another builder of the same kind needs just a new row.
 * Plain tests cover world jumps, the default ease, the place of tweens within a frame, UI
 * accessors, and bare getters and setters. The tweens live in one shared manager, so the tests
 * rely on the fixture resetting the engine around them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/tween/TweensFixture.h"

namespace engine {
namespace {

class TweenBuilders : public test::TweensFixture {};

// The tolerance absorbs float rounding from the parent's 90 degree turn and from steps such as
// 0.9. Components are compared separately, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A child under a parent that is moved, scaled and turned, so local and world values differ.
struct Rig {
    GameObject* parent = GameObject::Create("parent");
    // Must stay declared after parent: members are initialized in declaration order and this
    // initializer already uses parent. Rig deletes neither object.
    GameObject* child = GameObject::Create("child", &parent->transform());

    Rig() {
        parent->transform().SetLocalPosition({100, 50, 0});
        parent->transform().SetLocalScale({2, 2, 2});
        parent->transform().SetLocalEulerAngles({0, 0, 90});
        // Three different coordinates make a swapped axis visible. The child's own scale and
        // angles are left at one and zero, which the scale and rotation rows below take as their
        // starting values.
        child->transform().SetLocalPosition({1, 2, 3});
    }
    // Can be const and still give a mutable Transform, because Rig holds just a pointer to the
    // child.
    Transform& t() const { return child->transform(); }
};

// One row of the builder table. The numbers in half and end are worked out from the pose that Rig
// sets up, so changing Rig means recomputing them.
struct BuilderCase {
    // Becomes part of the generated test's name, so it has to be unique within the table and made
    // of characters valid in an identifier.
    const char* name;
    // Must return a tween lasting exactly one second with linear ease, since the test reads it
    // after four and after eight frames of 0.125 s.
    std::function<Tween&(Transform&)> start;  // one second, linear
    std::function<Vector3(const Transform&)> read;
    Vector3 half;  // after 0.5 s
    // Components that the builder should leave alone repeat their starting value here, so a MoveX
    // that disturbed y or z would fail too.
    Vector3 end;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const BuilderCase& c, std::ostream* os) { *os << c.name; }

class TweensBuilderTest : public test::TweensFixture, public ::testing::WithParamInterface<BuilderCase> {};

// Four frames make 0.5 s, where a linear tween must be halfway, and four more make 1 s, where it
// must have landed. By the end of that eighth frame the tween must also have left the manager, not
// one frame later.
TEST_P(TweensBuilderTest, MovesItsPropertyLinearlyAndLandsOnTheEnd) {
    Rig rig;
    const BuilderCase& c = GetParam();
    c.start(rig.t());
    Frames(4);
    ExpectNear(c.read(rig.t()), c.half);
    Frames(4);
    ExpectNear(c.read(rig.t()), c.end);  // world values pass through the parent's matrix
    EXPECT_FALSE(Tweens::IsTweening(&rig.t()));
}

// Takes the concrete tween type by deduction, as the builders may return different ones, and hands
// back the common base. That gives the lambdas in the table a single return type to fit
// BuilderCase::start.
template <class K>
Tween& Lin(K& tween) {
    return tween.SetEase(Ease::Linear);
}

// World is the one reader here that includes the parent. The other three return the child's own
// values, which the parent's move, scale and turn do not affect.
Vector3 World(const Transform& t) { return t.position(); }
Vector3 Local(const Transform& t) { return t.localPosition(); }
Vector3 Scale(const Transform& t) { return t.localScale(); }
Vector3 Euler(const Transform& t) { return t.localEulerAngles(); }

// The child starts at world (100 - 4, 50 + 2, 6): its parent turns x onto y and doubles it.
INSTANTIATE_TEST_SUITE_P(
    Builders, TweensBuilderTest,
    ::testing::Values(BuilderCase{"Move",
                                  [](Transform& target) -> Tween& {
                                      // Halfway from world (96, 52, 6) to the origin is (48, 26,
                                      // 3). Writing these numbers as local values instead would
                                      // put the child somewhere else entirely, because of the
                                      // parent.
                                      return Lin(Tweens::Move(target, {0, 0, 0}, 1));
                                  },
                                  World,
                                  {48, 26, 3},
                                  {0, 0, 0}},
                      BuilderCase{"MoveX",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::MoveX(target, 106, 1)); },
                                  World,
                                  {101, 52, 6},
                                  {106, 52, 6}},
                      BuilderCase{"MoveY",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::MoveY(target, 60, 1)); },
                                  World,
                                  {96, 56, 6},
                                  {96, 60, 6}},
                      BuilderCase{"MoveZ",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::MoveZ(target, 0, 1)); },
                                  World,
                                  {96, 52, 3},
                                  {96, 52, 0}},
                      BuilderCase{"LocalMove",
                                  [](Transform& target) -> Tween& {
                                      return Lin(Tweens::LocalMove(target, {3, 4, 5}, 1));
                                  },
                                  Local,
                                  {2, 3, 4},
                                  {3, 4, 5}},
                      BuilderCase{"LocalMoveX",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::LocalMoveX(target, -1, 1)); },
                                  Local,
                                  {0, 2, 3},
                                  {-1, 2, 3}},
                      BuilderCase{"LocalMoveY",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::LocalMoveY(target, 4, 1)); },
                                  Local,
                                  {1, 3, 3},
                                  {1, 4, 3}},
                      BuilderCase{"LocalMoveZ",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::LocalMoveZ(target, 0, 1)); },
                                  Local,
                                  {1, 2, 1.5f},
                                  {1, 2, 0}},
                      BuilderCase{"ScaleUniform",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::Scale(target, 0.8f, 1)); },
                                  Scale,
                                  {0.9f, 0.9f, 0.9f},
                                  {0.8f, 0.8f, 0.8f}},
                      BuilderCase{"ScaleVector",
                                  [](Transform& target) -> Tween& {
                                      // The braces select the vector overload, where the row above
                                      // passes a single float for all axes. Here y and z end at
                                      // the 1 they started from, so x alone moves, reaching 0.5
                                      // halfway.
                                      return Lin(Tweens::Scale(target, {0, 1, 1}, 1));
                                  },
                                  Scale,
                                  {0.5f, 1, 1},
                                  {0, 1, 1}},
                      BuilderCase{"ScaleX",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::ScaleX(target, 3, 1)); },
                                  Scale,
                                  {2, 1, 1},
                                  {3, 1, 1}},
                      BuilderCase{"ScaleY",
                                  [](Transform& target) -> Tween& { return Lin(Tweens::ScaleY(target, 0, 1)); },
                                  Scale,
                                  {1, 0.5f, 1},
                                  {1, 0, 1}},
                      BuilderCase{"LocalRotateShortest",
                                  [](Transform& target) -> Tween& {
                                      // From 0 to 350 the short way is 10 degrees backwards, hence
                                      // -5 halfway. On landing the angle must read 350 as it was
                                      // passed in, not the equivalent -10.
                                      return Lin(Tweens::LocalRotate(target, {0, 0, 350}, 1));
                                  },
                                  Euler,
                                  {0, 0, -5},
                                  {0, 0, 350}},
                      BuilderCase{"LocalRotateWhole",
                                  [](Transform& target) -> Tween& {
                                      // Whole takes the angles as plain numbers: 0 to 720 passes
                                      // 360 halfway and makes two full turns. The shortest way
                                      // would not move at all, as 720 and 0 are the same
                                      // orientation.
                                      return Lin(Tweens::LocalRotate(target, {0, 0, 720}, 1, RotateMode::Whole));
                                  },
                                  Euler,
                                  {0, 0, 360},
                                  {0, 0, 720}},
                      BuilderCase{"LocalJump",
                                  [](Transform& target) -> Tween& {
                                      // One hop of height 10 peaks halfway: x is at 3, between 1
                                      // and 5, and y is the unchanged 2 plus 10. At the end the
                                      // height is gone and y is 2 again.
                                      return Lin(Tweens::LocalJump(target, {5, 2, 3}, 10, 1, 1));
                                  },
                                  Local,
                                  {3, 12, 3},
                                  {5, 2, 3}}),
    [](const auto& test) { return std::string(test.param.name); });

// Two hops in one second take 0.5 s each, so the first peaks at 0.25 s. A quarter of the way from
// (96, 52, 6) to the origin is (72, 39, 4.5), and the hop adds its height of 5 to the world y,
// even though the parent is turned by 90 degrees.
TEST_F(TweenBuilders, WorldJumpHopsAboveTheLineAndLandsOnTheWorldPoint) {
    Rig rig;
    Tweens::Jump(rig.t(), {0, 0, 0}, 5, 2, 1).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(rig.t().position(), {72, 39 + 5, 4.5f});  // top of the first of two hops
    Frames(6);
    ExpectNear(rig.t().position(), {0, 0, 0});
}

// One row for motions that end where they began. There is no expected midpoint, as the path
// oscillates or is random; the test bounds the distance instead.
struct ReturnCase {
    const char* name;
    std::function<void(Transform&)> start;  // one second
    std::function<Vector3(const Transform&)> read;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

class TweensReturnTest : public test::TweensFixture, public ::testing::WithParamInterface<ReturnCase> {};

// Seven frames cover 0.875 s of the motion and the eighth completes it. The distance is sampled
// after each of the seven, because a single sample could fall where the swing crosses its start.
TEST_P(TweensReturnTest, SwingsAwayAndComesBackToWhereItStarted) {
    Rig rig;
    // Fixes the random sequence before the tween starts, so the shakes follow the same path on
    // each run and the distance bounds do not depend on luck.
    Tweens::Manager().SetRandomSeed(7);
    const Vector3 before = GetParam().read(rig.t());
    GetParam().start(rig.t());
    float farthest = 0;
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        farthest = std::max(farthest, (GetParam().read(rig.t()) - before).magnitude());
    }
    // Without this lower bound a builder that did nothing would pass, since the final comparison
    // just asks for the starting value.
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LE(farthest, 3.0f);  // within the punch or the strength
    Frames(1);
    // Exact on purpose: the start value has to be restored, not approached. A small remainder
    // would add up when the same object is punched again and again.
    EXPECT_EQ(GetParam().read(rig.t()), before);
}

INSTANTIATE_TEST_SUITE_P(PunchAndShake, TweensReturnTest,
                         ::testing::Values(ReturnCase{"PunchScale",
                                                      [](Transform& target) {
                                                          // The three 0.3 components have a combined length of
                                                          // about 0.52, which lies between the 0.1 and 3.0
                                                          // that the test allows.
                                                          Tweens::PunchScale(target, {0.3f, 0.3f, 0.3f}, 1, 10, 2);
                                                      },
                                                      Scale},
                                           ReturnCase{"PunchPosition",
                                                      [](Transform& target) {
                                                          Tweens::PunchPosition(target, {2, 0, 0}, 1);
                                                      },
                                                      Local},
                                           ReturnCase{"PunchRotation",
                                                      [](Transform& target) {
                                                          Tweens::PunchRotation(target, {0, 0, 3}, 1, 10, 1);
                                                      },
                                                      Euler},
                                           ReturnCase{"ShakePosition",
                                                      [](Transform& target) {
                                                          Tweens::ShakePosition(target, 1, {1, 1, 0});
                                                      },
                                                      Local},
                                           ReturnCase{"ShakeRotation",
                                                      [](Transform& target) {
                                                          Tweens::ShakeRotation(target, 1, {0, 0, 2});
                                                      },
                                                      Euler}),
                         [](const auto& test) { return std::string(test.param.name); });

// Halfway, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the distance. From x = 1 to 5 that is 4 *
// 0.75, so x reads 4 where linear ease would give 3.
TEST_F(TweenBuilders, BuildersWithoutAnEaseUseOutQuad) {
    Rig rig;
    Tweens::LocalMoveX(rig.t(), 5, 1);
    Frames(4);
    EXPECT_FLOAT_EQ(rig.t().localPosition().x, 1 + 4 * 0.75f);
}

// Records what its object's x reads in each phase.
struct Watcher : Component {
    std::vector<float> inUpdate, inLateUpdate;
    void Update() override { inUpdate.push_back(transform().localPosition().x); }
    void LateUpdate() override { inLateUpdate.push_back(transform().localPosition().x); }
};

// In the first frame Update still sees 0 and LateUpdate already sees 0.125, which places the tween
// step between them. In the second frame Update sees the 0.125 left by the first.
TEST_F(TweenBuilders, TweensRunBetweenUpdateAndLateUpdateOnScaledTime) {
    GameObject* o = GameObject::Create("o");
    auto& w = o->AddComponent<Watcher>();
    Tweens::LocalMoveX(o->transform(), 1, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(w.inUpdate, (std::vector<float>{0, 0.125f}));
    EXPECT_EQ(w.inLateUpdate, (std::vector<float>{0.125f, 0.25f}));
    // At half speed two frames add 2 * 0.125 * 0.5 = 0.125 s, taking x from 0.25 to 0.375. At
    // scale zero, further down, frames still run but x must stay there.
    Time::SetTimeScale(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 0.375f);
    Time::SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 0.375f);
}

// Stand-ins with the accessor pairs of the UI types.
struct Picture : Component {
    Color tint = Color::white();
    float fill = 1;
    Color color() const { return tint; }
    void SetColor(const Color& c) { tint = c; }
    float fillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
};
struct Group : Component {
    float value = 1;
    float alpha() const { return value; }
    void SetAlpha(float a) { value = a; }
};
struct Rect : Component {
    Vector2 pos{10, 20}, size{100, 50};
    Vector2 anchoredPosition() const { return pos; }
    void SetAnchoredPosition(Vector2 p) { pos = p; }
    Vector2 sizeDelta() const { return size; }
    void SetSizeDelta(Vector2 s) { size = s; }
};

// The tweens overlap on one object, and two of them share the component pic, so each has to write
// its own property alone. The components offer nothing but getter and setter pairs, which is all
// the builders can work with.
TEST_F(TweenBuilders, UiPropertiesTweenThroughTheirAccessors) {
    GameObject* o = GameObject::Create("ui");
    auto& pic = o->AddComponent<Picture>();
    auto& label = o->AddComponent<Picture>();
    auto& group = o->AddComponent<Group>();
    auto& rect = o->AddComponent<Rect>();
    label.tint = Color(0.2f, 0.4f, 0.6f, 1);
    // All four channels move: white's 1 goes to 0 in the colour channels and to 0.5 in alpha,
    // giving 0.5 and 0.75 halfway.
    Tweens::Color(pic, Color(0, 0, 0, 0.5f), 1).SetEase(Ease::Linear);
    Tweens::Fade(label, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(group, 0, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(pic, 0, 1).SetEase(Ease::Linear);
    Tweens::AnchorPosY(rect, 20.51f, 1).SetEase(Ease::Linear);
    Tweens::SizeDelta(rect, {100, 150}, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(pic.tint, Color(0.5f, 0.5f, 0.5f, 0.75f));
    EXPECT_EQ(label.tint, Color(0.2f, 0.4f, 0.6f, 0.5f));  // only the alpha moves
    EXPECT_EQ(group.value, 0.5f);
    EXPECT_EQ(pic.fill, 0.5f);
    EXPECT_FLOAT_EQ(rect.pos.y, 20.255f);
    EXPECT_EQ(rect.pos.x, 10);
    EXPECT_EQ(rect.size, Vector2(100, 100));
    Frames(4);
    EXPECT_EQ(pic.tint, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(label.tint, Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(group.value, 0);
    // Compared exactly, so the last step has to write 20.51 as given. Adding the difference back
    // onto 20 could round to a neighbouring float.
    EXPECT_EQ(rect.pos, Vector2(10, 20.51f));
    EXPECT_EQ(rect.size, Vector2(100, 150));
    EXPECT_EQ(pic.fill, 0);
    auto& other = GameObject::Create("ticker")->AddComponent<Rect>();
    Tweens::AnchorPos(other, {0, -35.65785f}, 1);
    // The delay keeps this tween off x until the first one has brought it to 0 at 1 s. It then
    // runs for four frames, to 1.5 s, and must leave the y set by the first untouched.
    Tweens::AnchorPosX(other, 4, 0.5f).SetDelay(1);
    Frames(8);
    EXPECT_EQ(other.pos, Vector2(0, -35.65785f));
    Frames(4);
    EXPECT_EQ(other.pos, Vector2(4, -35.65785f));
}

// Covers both forms of To: the first is tied to a component although the value lives outside it,
// the second has no owner. The lambdas hold references to locals, so these must outlive the frames
// that are run.
TEST_F(TweenBuilders, AnyValueTweensThroughAGetterAndSetter) {
    float volume = 1;
    auto& owner = GameObject::Create("audio")->AddComponent<Group>();
    Tweens::To<float>(
        owner, [&] { return volume; }, [&](const float& v) { volume = v; }, 0, 1)
        .SetEase(Ease::Linear)
        .OnComplete(Note("stopped"));
    float free = 0;
    // Lasts 0.5 s, so after four frames it has already landed on 8 and its default ease does not
    // matter, while volume is just halfway.
    Tweens::To<float>([&] { return free; }, [&](const float& v) { free = v; }, 8, 0.5f);
    Frames(4);
    EXPECT_EQ(volume, 0.5f);
    EXPECT_EQ(free, 8);
    Frames(4);
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(events, std::vector<std::string>{"stopped"});
}

}  // namespace
}  // namespace engine
