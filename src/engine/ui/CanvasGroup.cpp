/*
 * Answers what the groups on an object and above it add up to: a product for alpha, a logical AND
 * for the two input switches. The answers come from walking the parent chain, where disabled
 * groups have no effect. Alpha has a second path that remembers answers while keeping is on, and
 * it must follow the same rules as the plain walk.
 */
#include "engine/ui/CanvasGroup.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Calls visit(group) for each group that counts at `at`, nearest first, until one ignores its parents.
template <class Visit>
void ForEachGroup(const Transform& at, Visit visit) {
    for (const Transform* t = &at; t; t = t->parent()) {
        bool stop = false;
        t->gameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
            if (!g.isActiveAndEnabled()) return;
            visit(g);
            // The flag is tested only after all groups on this object were visited, so groups
            // beside the one that ignores its parents still count.
            stop = stop || g.ignoreParentGroups();
        });
        if (stop) return;
    }
}

struct KeptAlphas {
    bool on = false;
    std::unordered_map<const Transform*, float> at;
};

KeptAlphas& Kept() {
    static KeptAlphas kept;
    return kept;
}

// AlphaAt, each object's answer kept: its own groups, then its parent's answer unless one of them
// ignores the parents.
float KeptAlphaAt(const Transform& t) {
    KeptAlphas& kept = Kept();
    if (const auto it = kept.at.find(&t); it != kept.at.end()) return it->second;
    float a = 1.0f;
    bool stop = false;
    t.gameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
        if (!g.isActiveAndEnabled()) return;
        a *= g.alpha();
        stop = stop || g.ignoreParentGroups();
    });
    // The recursion stores an answer for each ancestor it reaches. With 0.5 on the parent and 0.8
    // on the child, the child gets 0.4, and a sibling without groups then finds the parent's 0.5
    // already stored.
    if (!stop && t.parent()) a *= KeptAlphaAt(*t.parent());
    kept.at.emplace(&t, a);
    return a;
}

}  // namespace

void CanvasGroup::KeepAlphas(bool on) {
    // Both switching on and switching off empty the map: its keys are plain addresses and its
    // values are not updated when a group changes.
    Kept().on = on;
    Kept().at.clear();
}

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::AlphaAt(const Transform& at) {
    if (Kept().on) return KeptAlphaAt(at);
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
