// The raycast keeps a list of targets per root canvas; these random UI trees, changed the ways a
// game changes them, check it against a plain walk of the whole tree at every step.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

// The whole-tree walk: children topmost first, then the object's own graphics, last first.
struct ReferenceWalk {
    Vector2 point;
    Canvas* canvas;
    std::vector<RaycastResult>& out;

    // `open` is passed by value, so what a group decides reaches its own subtree and not the
    // siblings visited after it.
    void Visit(const Transform& t, bool open) {
        GameObject& go = t.gameObject();
        if (!go.activeSelf()) return;
        for (std::size_t k = 1; k < go.componentCount(); ++k) {
            Component* c = go.GetComponentAt(k);
            // A group that ignores its parents counts by its own flag alone: closed above,
            // ignoring and blocking gives open. Otherwise both the state from above and the flag
            // must be true.
            if (auto* g = dynamic_cast<CanvasGroup*>(c); g && g->enabled())
                open = (g->ignoreParentGroups() || open) && g->blocksRaycasts();
            // Returning here drops the object's own graphics as well as its children when the
            // point is outside the mask.
            if (auto* m = dynamic_cast<RectMask2D*>(c); m && m->enabled() && !m->Contains(point)) return;
        }
        // Children are visited even when `open` is false, since a nested group that ignores its
        // parents can open its part again.
        for (int i = t.childCount() - 1; i >= 0; --i) Visit(*t.GetChild(i), open);
        if (!open) return;
        // The test comes before the decrement: with three components the body sees k = 2, then 1,
        // and the unsigned index is never used below 1.
        for (std::size_t k = go.componentCount(); k-- > 1;) {
            auto* g = dynamic_cast<Graphic*>(go.GetComponentAt(k));
            if (g && g->enabled() && g->raycastTarget() && g->Raycast(point)) out.push_back({&go, g, canvas});
        }
    }
};

std::vector<RaycastResult> ReferenceAll(Vector2 screen) {
    std::vector<RaycastResult> out;
    for (Canvas* c : Canvas::RootCanvasesTopFirst()) {
        // The walk starts at the canvas itself, so groups on objects above it can only come in
        // through the starting value of `open`.
        const Transform* parent = c->transform().parent();
        ReferenceWalk{screen, c, out}.Visit(c->transform(), parent ? CanvasGroup::RaycastsAt(*parent) : true);
    }
    return out;
}

// Change makes one random edit to the tree and ExpectSameAsTheWalk then compares both raycasts at
// random points. Objects are kept as handles because an edit can destroy any of them but the
// canvases.
class UiRaycastProperty : public UiScene {
protected:
    std::mt19937 rng{1};
    std::vector<Handle<GameObject>> objects;

    // Gives 0 to n - 1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    float Range(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // A live object of the tree, the canvases included.
    GameObject* Any() {
        // Handles of destroyed objects are swept out before the draw. Change never destroys or
        // moves a canvas, so the list keeps at least those and Pick gets a valid count.
        std::erase_if(objects, [](const Handle<GameObject>& h) { return !h; });
        return objects[static_cast<std::size_t>(Pick(static_cast<int>(objects.size())))].get();
    }
    GameObject* AnyBelowACanvas() {
        // The limit ends the search when nearly everything left is a canvas; Change answers the
        // null by growing the tree.
        for (int tries = 0; tries < 20; ++tries)
            if (GameObject* o = Any(); !o->GetComponent<Canvas>()) return o;
        return nullptr;
    }

    void Grow(GameObject* parent) {
        // The list shrinks when dead handles are swept, so a name can come up twice. The checks
        // compare pointers, so this does no harm.
        const std::string name = "o" + std::to_string(objects.size());
        RectTransform* r = Box(name.c_str(), &parent->transform(), {Range(-300, 300), Range(-500, 500)},
                               {Range(20, 500), Range(20, 500)}, Chance(75));
        objects.emplace_back(&r->gameObject());
    }

    void Change() {
        GameObject* o = AnyBelowACanvas();
        if (!o) return Grow(Any());
        Transform& t = o->transform();
        // Growing holds two of the thirteen numbers, which makes it twice as likely as any other
        // kind and offsets some of the destroying.
        switch (Pick(13)) {
            case 0:
            case 1: Grow(Any()); break;
            case 2: t.SetAsFirstSibling(); break;
            case 3: t.SetAsLastSibling(); break;
            case 4: t.SetSiblingIndex(Pick(4)); break;
            case 5:
                // A new parent inside o's own subtree would close a loop in the tree, so such a
                // draw changes nothing.
                if (GameObject* to = Any(); !to->transform().IsChildOf(t)) t.SetParent(&to->transform(), Chance(50));
                break;
            case 6: o->SetActive(!o->activeSelf()); break;
            case 7:
                if (auto* g = o->GetComponent<Graphic>())
                    Chance(50) ? g->SetEnabled(!g->enabled()) : g->SetRaycastTarget(!g->raycastTarget());
                else
                    o->AddComponent<Image>();
                break;
            // The group is added once and its flags are drawn anew on later visits, so one subtree
            // can open and close many times in a run.
            case 8: {
                auto* g = o->GetComponent<CanvasGroup>();
                if (!g) g = &o->AddComponent<CanvasGroup>();
                g->SetBlocksRaycasts(Chance(50));
                g->SetIgnoreParentGroups(Chance(30));
                if (Chance(30)) g->SetEnabled(!g->enabled());
                break;
            }
            case 9:
                if (auto* m = o->GetComponent<RectMask2D>())
                    m->SetEnabled(!m->enabled());
                else
                    o->AddComponent<RectMask2D>();
                break;
            case 10: t.SetLocalScale({Range(0.3f, 1.5f), Range(0.3f, 1.5f), 1}); break;
            case 11:
                // Takes away the whole object or just its graphic. Until the frame ends both are
                // still there, and the two raycasts have to agree in that state too.
                if (Chance(50))
                    Destroy(o);
                else if (auto* g = o->GetComponent<Graphic>())
                    Destroy(g);
                break;
            case 12:
                if (auto* r = o->GetComponent<RectTransform>())
                    r->SetAnchoredPosition({Range(-300, 300), Range(-500, 500)});
                break;
        }
    }

    void ExpectSameAsTheWalk(int step) {
        for (int i = 0; i < 24; ++i) {
            const Vector2 at{Range(0, 720), Range(0, 1280)};
            const auto expected = ReferenceAll(at);
            const auto actual = UiRaycast::RaycastAll(at);
            // The sizes must match before the loop below indexes both lists. A failed ASSERT
            // leaves just this function, so the caller has to check for it.
            ASSERT_EQ(actual.size(), expected.size()) << "step " << step << " at " << at.x << "," << at.y;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                ASSERT_EQ(actual[k].graphic, expected[k].graphic) << "step " << step << " hit " << k;
                ASSERT_EQ(actual[k].canvas, expected[k].canvas) << "step " << step << " hit " << k;
            }
            // Topmost is a query of its own, so it is held against the front of the walk's list,
            // or null when nothing was hit.
            ASSERT_EQ(UiRaycast::Topmost(at), expected.empty() ? nullptr : expected.front().gameObject)
                << "step " << step;
        }
    }
};

TEST_F(UiRaycastProperty, KeptTargetsHitWhatAWalkOfTheWholeTreeHits) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The test framework calls SetUp once for the whole test; calling it again gives each seed
        // an empty engine and a new first canvas.
        SetUp();
        // Seeding by round makes the sequence of edits repeatable, and the step in a failure
        // message then points to the same tree on the next run.
        rng.seed(seed);
        objects = {Handle<GameObject>(canvasObject)};
        Canvas& second = testsupport::ScaledCanvas("Canvas2");
        // Gives -1, 0 or 1, so the seeds can stack the two canvases in different orders.
        second.SetSortingOrder(Pick(3) - 1);
        objects.emplace_back(&second.gameObject());
        for (int i = 0; i < 30; ++i) Grow(Any());
        for (int step = 0; step < 150; ++step) {
            Change();
            // Run after about three edits in ten, so a pending destroy often lives through further
            // edits and checks.
            if (Chance(30)) Frames();  // destroys happen at the end of a frame
            ExpectSameAsTheWalk(step);
            // Stops at the first mismatch; without this the remaining steps would go on after the
            // failed check.
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace engine
