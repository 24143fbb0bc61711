#pragma once
// The game's tweens: one manager, advanced in the frame loop's tween phase by the frame's scaled
// delta time, and builders for what scene objects animate. Every builder targets a component
// (a transform, an image...): the tween is found by Kill(&component) and dropped silently once the
// component or its object is destroyed or marked for destruction. Engine::Reset() forgets every
// tween without running callbacks.
//
//   Tweens::LocalMove(tile->transform(), to, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//   Tweens::Sequence(root).Append(Tweens::Scale(root, 0.8f, 0.3f)).SetLoops(-1).SetId(gameObject());
//   Tweens::Kill(&gameObject());
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweenable.h"

namespace engine {

class Transform;

class Tweens {
public:
    using Vec3Tween = PropertyTween<Vector3>;
    using FloatTween = PropertyTween<float>;

    static TweenManager& Manager();
    // Runs the manager in the frame's tweens phase and clears it on Engine::Reset(). Called by
    // Engine::Start(); Detach() by Engine::Stop().
    static void Attach();
    static void Detach();

    // World position.
    static Vec3Tween& Move(Transform& t, Vector3 to, float duration);
    static FloatTween& MoveX(Transform& t, float to, float duration);
    static FloatTween& MoveY(Transform& t, float to, float duration);
    static FloatTween& MoveZ(Transform& t, float to, float duration);
    // Local position.
    static Vec3Tween& LocalMove(Transform& t, Vector3 to, float duration);
    static FloatTween& LocalMoveX(Transform& t, float to, float duration);
    static FloatTween& LocalMoveY(Transform& t, float to, float duration);
    static FloatTween& LocalMoveZ(Transform& t, float to, float duration);
    // Local scale; a float scales every axis.
    static Vec3Tween& Scale(Transform& t, Vector3 to, float duration);
    static Vec3Tween& Scale(Transform& t, float to, float duration);
    static FloatTween& ScaleX(Transform& t, float to, float duration);
    static FloatTween& ScaleY(Transform& t, float to, float duration);
    // Local Euler degrees; Whole turns through the whole difference (0 -> 720 is two turns).
    static RotationTween<Vector3>& LocalRotate(Transform& t, Vector3 to, float duration,
                                               RotateMode mode = RotateMode::Shortest);

    static PunchTween<Vector3>& PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                              float elasticity = 1);
    static PunchTween<Vector3>& PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                           float elasticity = 1);
    static PunchTween<Vector3>& PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                              float elasticity = 1);
    // Local position / local Euler degrees.
    static ShakeTween<Vector3>& ShakePosition(Transform& t, float duration, Vector3 strength,
                                              ShakeOptions options = {});
    static ShakeTween<Vector3>& ShakeRotation(Transform& t, float duration, Vector3 strength,
                                              ShakeOptions options = {});
    // To a world / local position in `jumps` hops of `height`.
    static JumpTween<Vector3>& Jump(Transform& t, Vector3 to, float height, int jumps, float duration);
    static JumpTween<Vector3>& LocalJump(Transform& t, Vector3 to, float height, int jumps, float duration);

    // Colour of anything with color()/SetColor (images, labels).
    template <HasColor G>
    static PropertyTween<engine::Color>& Color(G& g, engine::Color to, float duration) {
        return To<engine::Color>(
            g, [&g] { return engine::Color(g.color()); }, [&g](const engine::Color& c) { g.SetColor(c); }, to,
            duration);
    }
    // Alpha of a canvas group (alpha()/SetAlpha) or of a colour (images, labels).
    template <Fadable G>
    static FloatTween& Fade(G& g, float to, float duration) {
        if constexpr (HasAlpha<G>) {
            return To<float>(
                g, [&g] { return static_cast<float>(g.alpha()); }, [&g](const float& a) { g.SetAlpha(a); }, to,
                duration);
        } else {
            return To<float>(
                g, [&g] { return engine::Color(g.color()).a; },
                [&g](const float& a) { g.SetColor(engine::Color(g.color()).WithAlpha(a)); }, to, duration);
        }
    }
    template <HasFillAmount G>
    static FloatTween& FillAmount(G& g, float to, float duration) {
        return To<float>(
            g, [&g] { return static_cast<float>(g.fillAmount()); }, [&g](const float& f) { g.SetFillAmount(f); }, to,
            duration);
    }
    template <HasAnchoredPosition R>
    static PropertyTween<Vector2>& AnchorPos(R& r, Vector2 to, float duration) {
        return To<Vector2>(
            r, [&r] { return Vector2(r.anchoredPosition()); }, [&r](const Vector2& p) { r.SetAnchoredPosition(p); }, to,
            duration);
    }
    template <HasAnchoredPosition R>
    static FloatTween& AnchorPosX(R& r, float to, float duration) {
        return To<float>(
            r, [&r] { return Vector2(r.anchoredPosition()).x; },
            [&r](const float& x) { r.SetAnchoredPosition(Vector2(x, Vector2(r.anchoredPosition()).y)); }, to, duration);
    }
    template <HasAnchoredPosition R>
    static FloatTween& AnchorPosY(R& r, float to, float duration) {
        return To<float>(
            r, [&r] { return Vector2(r.anchoredPosition()).y; },
            [&r](const float& y) { r.SetAnchoredPosition(Vector2(Vector2(r.anchoredPosition()).x, y)); }, to, duration);
    }
    template <HasSizeDelta R>
    static PropertyTween<Vector2>& SizeDelta(R& r, Vector2 to, float duration) {
        return To<Vector2>(
            r, [&r] { return Vector2(r.sizeDelta()); }, [&r](const Vector2& s) { r.SetSizeDelta(s); }, to, duration);
    }

    // Any value through a getter and a setter, dropped once `owner` is destroyed; Kill(&owner)
    // finds it.
    template <class T, class Owner>
    requires std::derived_from<Owner, Object>
    static PropertyTween<T>& To(const Owner& owner, typename PropertyTween<T>::Getter get,
                                typename PropertyTween<T>::Setter set, T to, float duration) {
        return Manager().To<T>(TweenTargets::Of(owner), std::move(get), std::move(set), to, duration);
    }
    // Without an owner: it runs until it ends or is killed by id.
    template <class T>
    static PropertyTween<T>& To(typename PropertyTween<T>::Getter get, typename PropertyTween<T>::Setter set, T to,
                                float duration) {
        return Manager().To<T>(TweenTarget{}, std::move(get), std::move(set), to, duration);
    }

    // Dropped with `owner` (in addition to the targets of its tweens); Kill(&owner) finds it.
    template <class Owner>
    requires std::derived_from<Owner, Object>
    static engine::Sequence& Sequence(const Owner& owner) { return Manager().NewSequence(TweenTargets::Of(owner)); }
    static engine::Sequence& Sequence() { return Manager().NewSequence(); }

    // By target or object id (a component, a scene object); by string id. Returns how many were
    // killed. complete first jumps to the end and runs OnComplete; OnKill runs either way.
    static int Kill(const Object* targetOrId, bool complete = false);
    static int Kill(const Object& targetOrId, bool complete = false) { return Kill(&targetOrId, complete); }
    static int Kill(const void* targetOrId, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* targetOrId);
    static bool IsTweening(const Object& targetOrId) { return IsTweening(&targetOrId); }
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const char* id) { return IsTweening(std::string_view(id)); }
};

}  // namespace engine
