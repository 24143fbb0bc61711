/*
 * Works out the combined effect of canvas groups by walking from an object up through its
 * ancestors on each call, with nothing cached. Alphas multiply, so 0.5 under 0.5 gives 0.25, and
 * one false switch makes the whole answer false. Without groups the answers are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Calls visit(group) for each group that counts at `at`, nearest first, until one ignores its parents.
template <class Visit>
void ForEachGroup(const Transform& at, Visit visit) {
    for (const Transform* t = &at; t; t = t->parent()) {
        // Checked only after the inner loop, so other groups on the same object still count when
        // one of them ignores its parents.
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            visit(*g);
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::AlphaAt(const Transform& at) {
    float a = 1.0f;
    ForEachGroup(at, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::InteractableAt(const Transform& at) {
    bool ok = true;
    ForEachGroup(at, [&](const CanvasGroup& g) { ok = ok && g.interactable_; });
    return ok;
}

bool CanvasGroup::RaycastsAt(const Transform& at) {
    bool ok = true;
    ForEachGroup(at, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts_; });
    return ok;
}

}  // namespace engine
