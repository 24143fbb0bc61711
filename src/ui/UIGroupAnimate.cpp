/*
 * Animates the children of a transform in and out, one after another. PopStart records each
 * child's resting pose, hides the children and lets AnimateEnter bring them to that pose; PopEnd
 * sends them away from wherever they stand. The cache of resting poses links the two halves of an
 * entrance, so PopStart has to run before AnimateEnter can restore the right pose.
 */
#include "ui/UIGroupAnimate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Prefers an Image, then a Text; null when the child has neither, which leaves it out of the fade.
Graphic* FadeGraphic(GameObject& child) {
    if (auto* image = child.GetComponent<Image>()) return image;
    return child.GetComponent<Text>();
}

// Without a RectTransform the size is zero, so the centre moves get no offset and the child stays
// at its place.
Vector2 RectSize(const Transform& child) {
    const auto* rect = RectTransform::Of(&child);
    return rect ? rect->size() : Vector2{};
}

// A CanvasGroup fades the child together with everything below it, so one is added when absent.
CanvasGroup& GroupOf(GameObject& child) {
    auto* group = child.GetComponent<CanvasGroup>();
    return group ? *group : child.AddComponent<CanvasGroup>();
}

constexpr float kRise = 400.0f;

}  // namespace

// Keyed by object id, not name, so children with equal names keep separate poses.
std::string UIGroupAnimate::CacheKey(const Transform& child) { return std::to_string(child.gameObject().id().key()); }

void UIGroupAnimate::OnEnable() {
    // Only the first enable can start the animation by itself; showing the object again later
    // needs a call to PopStart.
    if (started_) return;
    started_ = true;
    if (isAutoStartAnimate) PopStart();
}

void UIGroupAnimate::OnDestroy() { _cacheDic.clear(); }

// Replaying while children are still moving, or after PopEnd, brings them back to the pose
// recorded the first time, not to the displaced one.
void UIGroupAnimate::PopStart() {
    gameObject().SetActive(true);
    for (Transform* child : transform().GetChildren()) {
        // The first state seen is the rest state for good.
        _cacheDic.try_emplace(CacheKey(*child),
                              CacheState{child->localPosition(), child->localEulerAngles(), child->localScale(), 0});
        child->gameObject().SetActive(false);
    }
    AnimateEnter(transform(), animateType, easePopIn, easeValuePopIn, speedPopIn, delayTime, offsetDelayTime);
}

void UIGroupAnimate::PopEnd() {
    AnimateExit(transform(), animateType, easePopOut, easeValuePopOut, speedPopOut, delayTime, offsetDelayTime);
}

// Child i starts after delay + i * offsetDelay: with delay 0.5 and offsetDelay 0.1, three children
// start at 0.5, 0.6 and 0.7.
void UIGroupAnimate::AnimateEnter(Transform& parent, AnimateType type, Ease ease, float power, float speed, float delay,
                                  float offsetDelay) {
    const Vector3 centre = parent.position();
    int i = 0;
    for (Transform* child : parent.GetChildren()) {
        GameObject& go = child->gameObject();
        go.SetActive(true);
        CacheState p;
        if (auto it = _cacheDic.find(CacheKey(*child)); it != _cacheDic.end()) p = it->second;
        const float at = static_cast<float>(i) * offsetDelay + delay;
        switch (type) {
            case AnimateType::Fade: {
                Graphic* g = FadeGraphic(go);
                if (g == nullptr) continue;  // takes no delay slot
                // Power sets how faint the start is: 1 begins invisible, 0.3 begins at alpha 0.7.
                g->SetAlpha(1 - power);
                Tweens::Fade(*g, 1.0f, speed).SetDelay(at).SetEase(ease);
                break;
            }
            case AnimateType::MoveCenterHorizontal: {
                const float w = RectSize(*child).x;
                // Starts further out on the child's own side: width 200, resting x -300 left of
                // the centre and power 1 give a start at x -500. A child exactly at the centre
                // counts as right.
                const Vector3 offset = child->position().x < centre.x ? Vector3{-w, 0, 0} : Vector3{w, 0, 0};
                child->SetLocalPosition(p.localPosition + offset * power);
                Tweens::LocalMove(*child, p.localPosition, speed).SetDelay(at).SetEase(ease);
                break;
            }
            case AnimateType::MoveCenterVertical: {
                const float h = RectSize(*child).y;
                // Here the start lies towards the centre: height 100, resting y -300 below it and
                // power 1 give a start at y -200.
                const Vector3 offset = child->position().y < centre.y ? Vector3{0, h, 0} : Vector3{0, -h, 0};
                child->SetLocalPosition(p.localPosition + offset * power);
                Tweens::LocalMove(*child, p.localPosition, speed).SetDelay(at).SetEase(ease);
                break;
            }
            case AnimateType::Scale:
                // The clamp keeps a power above 1 from producing a negative, mirrored scale. Power
                // 0.3 starts at 0.7 on each axis, whatever the resting scale.
                child->SetLocalScale(Vector3::one() * (1 - std::clamp(power, 0.0f, 1.0f)));
                Tweens::Scale(*child, p.localScale, speed).SetDelay(at).SetEase(ease);
                break;
            case AnimateType::MoveBottomToTop: {
                CanvasGroup& group = GroupOf(go);
                // Alpha starts at 0 whatever the power; power only scales the rise, so 0.5 starts
                // 200 units below rest.
                group.SetAlpha(0);
                child->SetLocalPosition(p.localPosition + Vector3{0, -kRise, 0} * power);
                Tweens::LocalMove(*child, p.localPosition, speed).SetDelay(at).SetEase(ease);
                Tweens::Fade(group, 1.0f, speed).SetDelay(at).SetEase(ease);
                break;
            }
        }
        ++i;
    }
}

// Targets are measured from the current pose and the cache is not read. Nothing here deactivates
// the children once the tweens finish.
void UIGroupAnimate::AnimateExit(Transform& parent, AnimateType type, Ease ease, float power, float speed, float delay,
                                 float offsetDelay) {
    const Vector3 centre = parent.position();
    // Counting down makes the last child leave first: three children with delay 0.5 and
    // offsetDelay 0.1 start at 0.8, 0.7 and 0.6. Even the last one waits one offsetDelay more than
    // delay.
    int c = parent.childCount();
    for (Transform* child : parent.GetChildren()) {
        GameObject& go = child->gameObject();
        const float at = static_cast<float>(c) * offsetDelay + delay;
        const Vector3 here = child->localPosition();
        switch (type) {
            case AnimateType::Fade: {
                Graphic* g = FadeGraphic(go);
                // Skips the decrement too, so the next child takes this delay.
                if (g == nullptr) continue;
                Tweens::Fade(*g, 0.0f, speed).SetDelay(at).SetEase(ease);
                break;
            }
            case AnimateType::MoveCenterHorizontal: {
                const float w = RectSize(*child).x;
                const Vector3 offset = child->position().x < centre.x ? Vector3{-w, 0, 0} : Vector3{w, 0, 0};
                Tweens::LocalMove(*child, here + offset * power, speed).SetDelay(at).SetEase(ease);
                break;
            }
            case AnimateType::MoveCenterVertical: {
                const float h = RectSize(*child).y;
                const Vector3 offset = child->position().y < centre.y ? Vector3{0, -h, 0} : Vector3{0, h, 0};
                Tweens::LocalMove(*child, here + offset * power, speed).SetDelay(at).SetEase(ease);
                break;
            }
            case AnimateType::Scale:
                // Shrinks to a uniform scale: power 0.3 ends at 0.7, power 1 or more at 0.
                Tweens::Scale(*child, 1 - std::clamp(power, 0.0f, 1.0f), speed).SetDelay(at).SetEase(ease);
                break;
            case AnimateType::MoveBottomToTop: {
                go.SetActive(true);
                Tweens::LocalMove(*child, here + Vector3{0, -kRise, 0} * power, speed).SetDelay(at).SetEase(ease);
                Tweens::Fade(GroupOf(go), 0.0f, speed).SetDelay(at).SetEase(ease);
                break;
            }
        }
        --c;
    }
}
