/*
 * Spawns line, dot and hammer pieces from templates and times their removal. Match and hint paths
 * share Draw, which clamps the points, then joins neighbours with lines and marks the inner
 * corners with dots. Match pieces schedule their own fade at creation. Hint pieces wait in
 * transFadeWhenTryMatch until the HideTipsState event, heard while the component is enabled, fades
 * them and empties the list.
 */
#include "play/PathDrawer.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/AnimationHammer.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;

namespace {

constexpr float kLineThickness = 48.0f;

}  // namespace

void PathDrawer::OnEnable() {
    GlobalEvent::Addlistener(GlobalEvents::HideTipsState, this, &PathDrawer::OnHideTipsState);
}

void PathDrawer::OnDisable() {
    GlobalEvent::Removelistener(GlobalEvents::HideTipsState, this, &PathDrawer::OnHideTipsState);
}

// With bounds of -360 to 360, an x of 400 becomes 360. Without a RectTransform the points stay as
// they are.
void PathDrawer::ClampPathInScreen(std::vector<Vector2>& rootPath) const {
    const auto* rect = engine::RectTransform::Of(&transform());
    if (!rect) return;
    const engine::Rect b = rect->rect();
    for (Vector2& p : rootPath) p.x = std::clamp(p.x, b.xMin(), b.xMax());
}

void PathDrawer::DrawPath(std::vector<Vector2> rootPath, bool showPoints) {
    Draw(std::move(rootPath), true, showPoints);
}

void PathDrawer::DrawTipsPath(std::vector<Vector2> paths) { Draw(std::move(paths), false, false); }

// Four points give three lines and two dots, as the two ends get no dot. With showPoints the fly
// events carry delays of 0, 0.1, 0.2 and 0.3. A single point draws nothing, and an empty path
// skips the loop.
void PathDrawer::Draw(std::vector<Vector2> points, bool autoFade, bool showPoints) {
    ClampPathInScreen(points);
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        if (showPoints) FlyToPointPos(points[i], 0.1f * static_cast<float>(i));
        if (i != 0 && i + 1 != n) CreatePoint(points[i], autoFade);
        if (i > 0) CreatePath(points[i - 1], points[i], autoFade);
    }
}

Transform* PathDrawer::CreatePath(Vector3 start, Vector3 end, bool autoFade, bool /*isError*/) {
    GameObject* piece = lineTemplate.Instantiate(&transform());
    if (!piece) return nullptr;
    piece->SetActive(true);
    Transform& t = piece->transform();
    t.SetLocalPosition(start);
    t.SetAsLastSibling();
    // The piece sits at the start, turned and stretched to reach the end: from (0,0) to (0,96)
    // gives length 96 and 90 degrees. This relies on the pivot being at the left end.
    const Vector3 d = end - start;
    const float length = d.magnitude();
    const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    t.SetLocalEulerAngles(Vector3(0, 0, degrees));
    t.SetLocalScale(Vector3::one());
    if (auto* rect = engine::RectTransform::Of(&t)) rect->SetSizeDelta({length, kLineThickness});
    if (autoFade) {
        // Zero height makes the line open up in thickness while its length is right from the
        // start.
        t.SetLocalScale(Vector3(1, 0, 1));
        engine::Tweens::Scale(t, Vector3::one(), 0.5f).SetEase(engine::Ease::OutExpo);
        FadeAndDestroy(*piece, speed, speed * 0.5f);
    } else {
        // Kept as a handle because the piece may be destroyed before the hint is hidden.
        transFadeWhenTryMatch.emplace_back(&t);
    }
    return &t;
}

Transform* PathDrawer::CreatePoint(Vector3 localPos, bool autoFade, bool /*isError*/) {
    GameObject* dot = dotTemplate.Instantiate(&transform());
    if (!dot) return nullptr;
    dot->SetActive(true);
    Transform& t = dot->transform();
    // The dot is placed in world space, so the local point is converted first; lines take the
    // local point directly.
    t.SetPosition(transform().TransformPoint(localPos));
    t.SetAsLastSibling();
    if (autoFade) {
        t.SetLocalScale(Vector3::zero());
        engine::Tweens::Scale(t, Vector3::one(), 0.5f).SetEase(engine::Ease::OutExpo);
        FadeAndDestroy(*dot, speed, speed * 0.5f);
    } else {
        t.SetLocalScale(Vector3::one());
        transFadeWhenTryMatch.emplace_back(&t);
    }
    return &t;
}

// At the default speed of 0.35 a match piece waits 0.35 and fades for 0.175. A piece without an
// Image cannot fade, so it is destroyed after the same total time.
void PathDrawer::FadeAndDestroy(GameObject& piece, float delay, float duration) {
    GameObject* p = &piece;
    if (auto* image = piece.GetComponent<engine::Image>()) {
        engine::Tweens::Fade(*image, 0.0f, duration).SetDelay(delay).OnComplete([p] { engine::Destroy(p); });
    } else {
        engine::Destroy(p, delay + duration);
    }
}

void PathDrawer::OnHideTipsState() {
    for (const auto& handle : transFadeWhenTryMatch) {
        Transform* t = handle.get();
        if (!t) continue;
        // Lines are told from dots by object name, so the line template's name must contain "Line"
        // for its thickness to replay.
        if (t->gameObject().name().find("Line") != std::string::npos) {
            t->SetLocalScale(Vector3(1, 0, 1));
            engine::Tweens::Scale(*t, Vector3::one(), 0.2f).SetEase(engine::Ease::OutExpo);
        }
        FadeAndDestroy(t->gameObject(), speed * 0.5f, speed * 0.2f);
    }
    // Emptied so that a second hide event does not start another fade on the same pieces.
    transFadeWhenTryMatch.clear();
}

void PathDrawer::FlyToPointPos(Vector3 localPos, float delay) {
    GlobalEvent::Dispatcher<Vector3, float>(GlobalEvents::GetFlyPoint, transform().TransformPoint(localPos), delay);
}

void PathDrawer::DrawItem(LinkSystem::ChessItemType itemType, const std::vector<Vector3>& rootPath) {
    // Needs the start and both targets. If a hammer cannot be made, the method returns before the
    // delayed events are set up.
    if (itemType != LinkSystem::ChessItemType::Hammer || rootPath.size() < 3) return;
    for (size_t i = 1; i <= 2; ++i) {
        GameObject* hammer = hammerTemplate.Instantiate(&transform());
        if (!hammer) return;
        hammer->SetActive(true);
        hammer->transform().SetPosition(rootPath[0]);
        if (auto* anim = hammer->GetComponent<AnimationHammer>()) anim->Play(rootPath[i]);
    }
    // Copied because the callback runs 0.8 later, when the caller's vector may be gone. These are
    // already world positions, so they skip FlyToPointPos, which would convert them again.
    const Vector3 first = rootPath[1], second = rootPath[2];
    Invoke(
        [first, second] {
            GlobalEvent::Dispatcher<Vector3, float>(GlobalEvents::GetFlyPoint, first, 0.0f);
            GlobalEvent::Dispatcher<Vector3, float>(GlobalEvents::GetFlyPoint, second, 0.0f);
        },
        0.8f);
}
