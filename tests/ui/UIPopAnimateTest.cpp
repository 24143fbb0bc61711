/*
 * Steps pop-up windows through opening, staying open and closing, and checks scale, rotation,
 * position, alpha and lifetime at chosen moments. Open builds a toast from a template, with an
 * optional callback that changes its settings before the animation begins. With the default
 * settings, opening takes 0.5 s, the window stays for 0.5 s, closes in 0.5 s and is destroyed 0.1
 * s later; most waits below are picked around these limits. Where a window may vanish, the tests
 * hold it in a Handle so that they can still ask whether it is alive.
 */
#include "ui/UIPopAnimate.h"

#include <cmath>

#include "UiWindowScene.h"
#include "ui/UIPopModelWindow.h"

namespace uitest {
namespace {

using Kind = UIPopAnimate::ANIMATE_STATE;

// Empty: it only gives the window template a component type.
struct Toast : Component {};

class UIPopAnimateTest : public UiWindowScene {
protected:
    // A window made the way the manager makes one.
    GameObject* Open(std::function<void(UIPopAnimate&)> configure = {}) {
        // An empty callback leaves the default settings in place.
        return PopWindow<Toast>("Toast", std::move(configure)).Instantiate(root);
    }
    // Needs a child named "content", as the result of Find is dereferenced at once.
    static Transform& Panel(GameObject* w) { return *w->transform().Find("content"); }
    static float Alpha(GameObject* w) { return w->GetComponent<CanvasGroup>()->alpha(); }
};

TEST_F(UIPopAnimateTest, TheDefaultToastOpensStaysClosesAndIsDestroyed) {
    Handle<GameObject> w = Open();
    // Refers into the window, so it may be read only while the window is alive.
    Transform& panel = Panel(w.get());
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.7f) << "opening starts at 1 - 0.3";
    EXPECT_FLOAT_EQ(Alpha(w.get()), 0.0f);
    EXPECT_FLOAT_EQ(w->transform().Find("dark")->gameObject().GetComponent<Image>()->alpha(), 0.0f);

    // Half of the opening has passed, so the panel must still be below full size.
    RunFor(0.25f);
    EXPECT_LT(panel.localScale().x, 1.0f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(w.get()), 1.0f);
    EXPECT_FLOAT_EQ(w->transform().Find("dark")->gameObject().GetComponent<Image>()->alpha(), 0.7f)
        << "the backdrop fades back to its own alpha";

    // 0.95 s in total, just before the automatic close begins at 1.0 s.
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f) << "open for 0.5 s";
    EXPECT_FLOAT_EQ(Alpha(w.get()), 1.0f);
    RunFor(0.3f);
    EXPECT_LT(Alpha(w.get()), 1.0f) << "closing";
    // 1.55 s in total: closing ended at 1.5 s and the destruction is due at 1.6 s, so the final
    // pose can still be read.
    RunFor(0.3f);
    ASSERT_TRUE(w.alive());
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(Alpha(w.get()), 0.0f);
    EXPECT_TRUE(w->GetComponent<UIPopAnimate>()->isDestroyScheduled());
    // 1.7 s in total, past the moment of destruction.
    RunFor(0.15f);
    EXPECT_FALSE(w.alive()) << "destroyed 0.1 s after closing";
}

struct KindCase {
    Kind kind;
    Vector3 startScale, startEuler, startOffset;  // offset of the panel from its rest position
    Vector3 endScale, endEuler, endOffset;        // after closing with the same kind
};

TEST_F(UIPopAnimateTest, EachMovementStartsAndEndsWhereItShould) {
    // Amount 0.3 on a 720 x 1280 screen: turns of (0.3 - 0.5) x 360 = -72 degrees, moves of 0.3 screens.
    const Vector3 one{1, 1, 1};
    // Moves keep their direction, so start and end have opposite signs: MOVE_UP comes from 0.3 x
    // 1280 = 384 below and leaves to 384 above. Sideways it is 0.3 x 720 = 216. Scales and turns
    // go back to the value they started from.
    const KindCase cases[] = {
        {Kind::SCALE, one * 0.7f, {}, {}, one * 0.7f, {}, {}},
        {Kind::SPREAD, one * 2.5f, {}, {}, one * 2.5f, {}, {}},
        {Kind::ROTATE_X, one, {-72, 0, 0}, {}, one, {-72, 0, 0}, {}},
        {Kind::ROTATE_Y, one, {0, -72, 0}, {}, one, {0, -72, 0}, {}},
        {Kind::ROTATE_Z, one, {0, 0, -72}, {}, one, {0, 0, -72}, {}},
        {Kind::MOVE_UP, one, {}, {0, -384, 0}, one, {}, {0, 384, 0}},
        {Kind::MOVE_DOWN, one, {}, {0, 384, 0}, one, {}, {0, -384, 0}},
        {Kind::MOVE_RIGHT, one, {}, {-216, 0, 0}, one, {}, {216, 0, 0}},
        {Kind::MOVE_LEFT, one, {}, {216, 0, 0}, one, {}, {-216, 0, 0}},
        {Kind::FADE, one, {}, {}, one, {}, {}},
        {Kind::NONE, one, {}, {}, one, {}, {}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GameObject* w = Open([&](UIPopAnimate& p) {
            p.animatePopIn = p.animatePopOut = c.kind;
            p.isAutoEndAnimate = false;
            // Switched off instead of destroyed, so the end pose can be measured and the same
            // window opened again.
            p.isFadeOutDisable = true;
        });
        Transform& panel = Panel(w);
        const Vector3 rest{0, 0, 0};
        // Compares each axis with a small tolerance. The angles are expected signed, as -72 and
        // not as 288.
        auto expectNear = [](Vector3 got, Vector3 want) {
            EXPECT_NEAR(got.x, want.x, 1e-3f);
            EXPECT_NEAR(got.y, want.y, 1e-3f);
            EXPECT_NEAR(got.z, want.z, 1e-3f);
        };
        // No frame has run yet: the start pose must be in place as soon as the window exists, or
        // it would flash at rest.
        expectNear(panel.localScale(), c.startScale);
        expectNear(panel.localEulerAngles(), c.startEuler);
        expectNear(panel.localPosition(), rest + c.startOffset);

        RunFor(0.5f);
        expectNear(panel.localScale(), one);
        expectNear(panel.localEulerAngles(), {});
        expectNear(panel.localPosition(), rest);
        EXPECT_TRUE(w->activeSelf()) << "stays open without automatic end";

        w->GetComponent<UIPopAnimate>()->PopEnd();
        RunFor(0.5f);
        EXPECT_FALSE(w->activeSelf());
        expectNear(panel.localScale(), c.endScale);
        expectNear(panel.localEulerAngles(), c.endEuler);
        expectNear(panel.localPosition(), rest + c.endOffset);

        // Opened again, a moved panel comes back to where it rests rather than drifting.
        w->SetActive(true);
        // The panel still stands at its end offset here. Measured from there, MOVE_UP would start
        // at 384 - 384 = 0; measured from the rest position it starts at -384, as it must.
        w->GetComponent<UIPopAnimate>()->PopStart();
        expectNear(panel.localPosition(), rest + c.startOffset);
        RunFor(0.5f);
        expectNear(panel.localPosition(), rest);
        // Takes the window away before the next kind is opened.
        DestroyImmediate(w);
    }
}

TEST_F(UIPopAnimateTest, TheEndDecidesBetweenSwitchingOffAndDestroyingAndRunsTheAction) {
    struct Case {
        bool disable, destroy;
        bool activeAfter, aliveAfter;
        int runsAfterOneClose, runsAfterTwoCloses;  // PopEnd(action) once, then PopEnd()
    };
    const Case cases[] = {
        {true, true, false, true, 1, 2},  // switching off wins; the action stays stored
        {true, false, false, true, 1, 2},
        {false, true, false, false, 1, 1},  // destroyed: the action runs once and is forgotten
        {false, false, true, true, 0, 0},   // stays on, invisible, and the close never ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.disable << c.destroy);
        // A Handle, because one of the cases destroys the window and the test still has to ask
        // about it.
        Handle<GameObject> w = Open([&](UIPopAnimate& p) {
            p.isAutoEndAnimate = false;
            p.isFadeOutDisable = c.disable;
            p.isFadeOutDestroy = c.destroy;
        });
        auto* pop = w->GetComponent<UIPopAnimate>();
        int runs = 0;
        RunFor(0.5f);
        // Only this first close brings an action; the later PopEnd has none, so a second run can
        // only come from the stored one.
        pop->PopEnd([&runs] { ++runs; });
        RunFor(0.6f);
        EXPECT_EQ(runs, c.runsAfterOneClose);
        EXPECT_EQ(w.alive(), c.aliveAfter);
        // A destroyed window cannot be reopened, so its count has to stay at 1.
        if (w.alive()) {
            EXPECT_EQ(w->activeSelf(), c.activeAfter);
            w->SetActive(true);
            pop->PopStart();
            RunFor(0.5f);
            // The action given earlier runs again if closing ends by switching off. With neither
            // setting the closing never ends, and the count stays 0.
            pop->PopEnd();
            RunFor(0.6f);
        }
        EXPECT_EQ(runs, c.runsAfterTwoCloses);
        // The stored action refers to runs, so the window is removed before that variable goes out
        // of scope.
        if (w.alive()) DestroyImmediate(w.get());
    }
}

TEST_F(UIPopAnimateTest, ADelayedStartWaitsInvisible) {
    GameObject* w = Open([](UIPopAnimate& p) {
        p.delayStartTime = 0.3f;
        p.isAutoEndAnimate = false;
    });
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(Alpha(w), 0.0f);
    // The start scale of 0.7 is applied only when the delay is over; until then the window is
    // hidden by its alpha alone.
    EXPECT_FLOAT_EQ(Panel(w).localScale().x, 1.0f) << "nothing moved yet";
    RunFor(0.1f);
    EXPECT_LT(Panel(w).localScale().x, 1.0f);
    // 0.85 s in total, past the 0.3 s delay and the 0.5 s opening.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Alpha(w), 1.0f);
}

TEST_F(UIPopAnimateTest, ReopeningWhileClosingCancelsTheClose) {
    // Both ways to end are tried: with disable false the window would be destroyed, as in the
    // default toast.
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable);
        Handle<GameObject> w = Open([&](UIPopAnimate& p) {
            p.isAutoEndAnimate = false;
            p.isFadeOutDisable = disable;
        });
        auto* pop = w->GetComponent<UIPopAnimate>();
        RunFor(0.5f);
        pop->PopEnd();
        // Half of the closing animation, so it is stopped in the middle.
        RunFor(0.25f);
        EXPECT_TRUE(pop->isClosing());
        pop->PopStart();
        EXPECT_FALSE(pop->isClosing());
        // Long enough for the cancelled close to have switched off or destroyed the window, had
        // any part of it still been pending.
        RunFor(1.0f);
        ASSERT_TRUE(w.alive());
        EXPECT_TRUE(w->activeSelf());
        EXPECT_FLOAT_EQ(Alpha(w.get()), 1.0f);
        EXPECT_FLOAT_EQ(Panel(w.get()).localScale().x, 1.0f);
        DestroyImmediate(w.get());
    }
}

TEST_F(UIPopAnimateTest, AnAutomaticCloseFromAnEarlierOpeningDoesNotCutTheNextOneShort) {
    GameObject* w = Open([](UIPopAnimate& p) { p.isFadeOutDisable = true; });
    auto* pop = w->GetComponent<UIPopAnimate>();
    RunFor(0.7f);  // open, its automatic close due at 1.0 s
    // Restarts the opening at 0.7 s, so it ends at 1.2 s and its own close starts at 1.7 s. The
    // close due at 1.0 s from the first opening must be dropped.
    pop->PopStart();
    RunFor(0.6f);  // 1.3 s: the new opening ended 0.1 s ago
    EXPECT_TRUE(w->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(w), 1.0f);
    // 2.3 s in total: the second opening's close ran from 1.7 s to 2.2 s.
    RunFor(1.0f);
    EXPECT_FALSE(w->activeSelf()) << "closed by its own automatic end";
}

TEST_F(UIPopAnimateTest, TheMessageBoxRunsItsCallbackWhenClosingStarts) {
    Template box("Box", [](Transform* parent) {
        GameObject* go = Stretched("Box", parent);
        go->AddComponent<UIPopModelWindow>();
        GameObject* panel = Box("content", &go->transform(), {0, 0}, {400, 300});
        auto& pop = go->AddComponent<UIPopAnimate>();
        // This template is put together by hand, so the panel to animate has to be named here.
        pop.content = panel;
        pop.isAutoEndAnimate = false;
        pop.isFadeOutDisable = true;
        auto* window = go->GetComponent<UIPopModelWindow>();
        GameObject* title = Box("title", &panel->transform(), {0, 100}, {300, 50});
        // Points at the label inside the same window, so the pointer is good for as long as the
        // window is.
        window->titleText = &title->AddComponent<Text>();
        GameObject* text = Box("text", &panel->transform(), {0, 0}, {300, 150});
        window->contentText = &text->AddComponent<Text>();
        return go;
    });
    manager->mPrefabList.push_back(UIManager::Prefab::Of<UIPopModelWindow>(box));
    auto* window = manager->OpenWindow<UIPopModelWindow>();
    ASSERT_NE(window, nullptr);
    int calls = 0;
    // The text holds a line break and characters outside ASCII, and both must reach the labels
    // unchanged.
    window->Init([&calls] { ++calls; }, "防沉迷提示", "第一行\n第二行");
    EXPECT_EQ(window->titleText->text(), "防沉迷提示");
    EXPECT_EQ(window->contentText->text(), "第一行\n第二行");
    RunFor(0.5f);
    window->Close();
    EXPECT_EQ(calls, 1) << "at once, before the closing animation";
    EXPECT_TRUE(window->gameObject().activeSelf());
    RunFor(0.6f);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(calls, 1);
    // The window is already switched off; closing it again still runs the callback, so Init is not
    // needed before each close.
    window->Close();
    EXPECT_EQ(calls, 2) << "the callback stays";
}

}  // namespace
}  // namespace uitest
