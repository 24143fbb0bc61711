#pragma once
// Group alpha and input switches for a subtree. Alpha multiplies down the tree; a group that is
// not interactable makes every widget below it non-interactable; a group that does not block
// raycasts lets pointer hits pass through everything below it. ignoreParentGroups starts afresh.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class Transform;

class CanvasGroup : public Copyable<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) {
        if (v != interactable_) ++epoch_;
        interactable_ = v;
    }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) {
        if (v != ignoreParentGroups_) ++epoch_;
        ignoreParentGroups_ = v;
    }

    // What the enabled groups on `at` and above it say for an object there.
    static float AlphaAt(const Transform& at);
    // While on (a frame being drawn, when no group changes), AlphaAt keeps each object's answer,
    // so the many pictures under one parent ask its groups once, not each; off forgets them.
    static void KeepAlphas(bool on);
    static bool InteractableAt(const Transform& at);
    static bool RaycastsAt(const Transform& at);

    // Grows by one whenever a group's interactable or ignoreParentGroups changes or a group is
    // switched on or off: InteractableAt answers may have changed.
    static std::uint64_t InteractableEpoch() { return epoch_; }

protected:
    void OnEnable() override { ++epoch_; }
    void OnDisable() override { ++epoch_; }

private:
    static inline std::uint64_t epoch_ = 0;
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
