/*
 * Plays a window's opening and closing as tweens that share the window object as their id, so one
 * Kill stops them together. Opening sets the start pose and tweens to the rest pose; its
 * completion may start a timer that closes the window again. Closing tweens away from the current
 * pose and ends in OnClosed, which switches the window off or destroys it and runs the callback.
 * Awake must have run before either, as both use canvasGroup unchecked.
 */
#include "ui/UIPopAnimate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// An amount of 0.5 means no turn: 0.3 gives -72 degrees, 0 gives -180 and 1 gives 180.
float TurnDegrees(float amount) { return (amount - 0.5f) * 360.0f; }

Vector3 Axis(UIPopAnimate::ANIMATE_STATE kind, float degrees) {
    switch (kind) {
        case UIPopAnimate::ANIMATE_STATE::ROTATE_X: return {degrees, 0, 0};
        case UIPopAnimate::ANIMATE_STATE::ROTATE_Y: return {0, degrees, 0};
        default: return {0, 0, degrees};
    }
}

bool IsRotation(UIPopAnimate::ANIMATE_STATE k) {
    return k == UIPopAnimate::ANIMATE_STATE::ROTATE_X || k == UIPopAnimate::ANIMATE_STATE::ROTATE_Y ||
           k == UIPopAnimate::ANIMATE_STATE::ROTATE_Z;
}

// Screen pixels the moves travel, per unit of amount.
Vector3 MoveStep(UIPopAnimate::ANIMATE_STATE kind) {
    const PixelSize screen = Platform::Current().ScreenSize();
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    switch (kind) {
        case UIPopAnimate::ANIMATE_STATE::MOVE_UP: return {0, h, 0};
        case UIPopAnimate::ANIMATE_STATE::MOVE_DOWN: return {0, -h, 0};
        case UIPopAnimate::ANIMATE_STATE::MOVE_RIGHT: return {w, 0, 0};
        case UIPopAnimate::ANIMATE_STATE::MOVE_LEFT: return {-w, 0, 0};
        default: return {};
    }
}

// Relies on the four moves standing together in the enum, MOVE_UP first and MOVE_LEFT last.
bool IsMove(UIPopAnimate::ANIMATE_STATE k) {
    return k >= UIPopAnimate::ANIMATE_STATE::MOVE_UP && k <= UIPopAnimate::ANIMATE_STATE::MOVE_LEFT;
}

}  // namespace

void UIPopAnimate::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<CanvasGroup>();
    if (!content) Log::Warning("UIPopAnimate on '{}' has no content panel; the window itself moves", name());
    if (!isAutoStartAnimate) return;
    if (delayStartTime <= 0) {
        OnPlayAnimationIn();
    } else {
        // Keeps the window invisible during the delay; it would otherwise stand there fully open
        // before its opening starts.
        canvasGroup->SetAlpha(0);
        pendingStart_ = Invoke([this] { OnPlayAnimationIn(); }, delayStartTime);
    }
}

Transform& UIPopAnimate::Panel() const {
    GameObject* panel = content.get();
    return panel ? panel->transform() : transform();
}

void UIPopAnimate::PopEnd(std::function<void()> action) {
    callbackAction = std::move(action);
    OnPlayAnimationOut();
}

std::function<void()> UIPopAnimate::OpeningOf(engine::Component& window) {
    engine::Handle<engine::Component> self(window);
    return [self] {
        if (self)
            if (auto* pop = self->GetComponent<UIPopAnimate>()) pop->OnPlayAnimationIn();
    };
}

std::function<void()> UIPopAnimate::ClosingOf(engine::Component& window) {
    engine::Handle<engine::Component> self(window);
    return [self] {
        if (self)
            if (auto* pop = self->GetComponent<UIPopAnimate>()) pop->OnPlayAnimationOut();
    };
}

std::function<void(std::function<void()>)> UIPopAnimate::ClosingThenOf(engine::Component& window) {
    engine::Handle<engine::Component> self(window);
    return [self](std::function<void()> then) {
        auto* pop = self ? self->GetComponent<UIPopAnimate>() : nullptr;
        // With nothing to play no end would ever be reported, so the caller's next step runs now.
        if (pop == nullptr) {
            if (then) then();
            return;
        }
        pop->PopEnd(std::move(then));
    };
}

// The backdrop fade does not carry this object's id and so does not count here.
bool UIPopAnimate::isMoving() const { return closing_ || Tweens::IsTweening(&gameObject()); }

void UIPopAnimate::OnPlayAnimationIn() {
    // A close (or an earlier opening) still running is dropped: its end must not switch us off.
    Tweens::Kill(&gameObject());
    // An auto-close timer left from the earlier opening would cut this one short.
    pendingEnd_.Cancel();
    closing_ = false;

    const float d = speedPopIn;
    const float a = easeValuePopIn;
    if (Image* dark = darkImage.get()) {
        // Finishing the old fade makes alpha() return the true resting value. If a fade to 0.6
        // were caught at 0.2, later openings would stop at 0.2. The new fade gets no id for the
        // same reason: the Kill above would leave it halfway.
        backdropFade_.Kill(true);
        const float rest = dark->alpha();
        dark->SetAlpha(0);
        backdropFade_ = Tweens::Fade(*dark, rest, d);
    }
    canvasGroup->SetAlpha(0);
    Tweens::Fade(*canvasGroup, 1.0f, d).SetId(&gameObject());

    Transform& panel = Panel();
    // Start from the rest state, whatever the last closing movement left.
    if (panelAway_) {
        panel.SetLocalPosition(restPosition_);
    } else {
        // Only a panel that is at rest may define the rest position; read after a move out, it
        // would be the far end of that move.
        restPosition_ = panel.localPosition();
    }
    panel.SetLocalScale(Vector3::one());
    panel.SetLocalEulerAngles({0, 0, 0});
    // Each branch below must pass its tween through finish once, because the auto-close hangs on
    // its completion.
    auto finish = [this](auto& tween) {
        tween.SetEase(easePopIn).SetId(&gameObject()).OnComplete([this] {
            panelAway_ = false;
            if (isAutoEndAnimate) pendingEnd_ = Invoke([this] { OnPlayAnimationOut(); }, delayEndTime);
        });
    };
    const ANIMATE_STATE kind = animatePopIn;
    if (kind == ANIMATE_STATE::SCALE || kind == ANIMATE_STATE::SPREAD) {
        // With an amount of 0.3, SCALE grows from 0.7 and SPREAD shrinks from 2.5, both to 1.
        panel.SetLocalScale(Vector3::one() * (kind == ANIMATE_STATE::SCALE ? 1 - a : 1 + 5 * a));
        finish(Tweens::Scale(panel, 1.0f, d));
    } else if (IsRotation(kind)) {
        panel.SetLocalEulerAngles(Axis(kind, TurnDegrees(a)));
        finish(Tweens::LocalRotate(panel, {0, 0, 0}, d, RotateMode::Whole));
    } else if (IsMove(kind)) {
        panelAway_ = true;
        // Starts against the direction of travel: MOVE_UP with 0.3 on a screen 1000 pixels high
        // begins 300 below the rest position and rises to it.
        panel.SetLocalPosition(restPosition_ - MoveStep(kind) * a);
        finish(Tweens::LocalMove(panel, restPosition_, d));
    } else {
        // NONE and FADE land here. Scaling from 1 to 1 moves nothing but supplies the duration and
        // the completion call.
        finish(Tweens::Scale(panel, 1.0f, d));
    }
}

void UIPopAnimate::OnPlayAnimationOut() {
    pendingEnd_.Cancel();
    closing_ = true;
    const float d = speedPopOut;
    const float a = easeValuePopOut;
    Tweens::Fade(*canvasGroup, 0.0f, d).SetId(&gameObject());

    Transform& panel = Panel();
    auto finish = [this](auto& tween) {
        tween.SetEase(easePopOut).SetId(&gameObject()).OnComplete([this] { OnClosed(); });
    };
    const ANIMATE_STATE kind = animatePopOut;
    if (kind == ANIMATE_STATE::SCALE || kind == ANIMATE_STATE::SPREAD) {
        finish(Tweens::Scale(panel, kind == ANIMATE_STATE::SCALE ? 1 - a : 1 + 5 * a, d));
    } else if (IsRotation(kind)) {
        finish(Tweens::LocalRotate(panel, Axis(kind, TurnDegrees(a)), d, RotateMode::Whole));
    } else if (IsMove(kind)) {
        panelAway_ = true;
        // Travels on in the named direction, so MOVE_UP enters from below and leaves upwards.
        // panelAway_ stays set until a later opening completes.
        finish(Tweens::LocalMove(panel, panel.localPosition() + MoveStep(kind) * a, d));
    } else {
        finish(Tweens::Scale(panel, 1.0f, d));
    }
}

void UIPopAnimate::OnClosed() {
    closing_ = false;
    // Switching off wins when both flags are set. It comes before the callback, so a callback that
    // opens this window again leaves it on.
    if (isFadeOutDisable) {
        gameObject().SetActive(false);
        if (callbackAction) {
            auto action = callbackAction;  // may be replaced while it runs
            action();
        }
    } else if (isFadeOutDestroy) {
        // Set before the callback runs, so that UIManager passes over this window and a callback
        // asking for the same kind gets a new one.
        destroyScheduled_ = true;
        Destroy(&gameObject(), 0.1f);
        auto action = std::move(callbackAction);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        callbackAction = nullptr;
        if (action) action();
    }
}
