#pragma once
// A pop-up's opening and closing: backdrop fade, whole-window fade and one movement of the panel.
// At the end of closing the window is switched off (kept for reuse) or destroyed. The defaults
// make a self-closing toast: in over 0.5 s, 0.5 s open, out over 0.5 s, destroyed 0.1 s later.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

class UIPopAnimate : public engine::Component {
public:
    enum class ANIMATE_STATE {
        NONE = 0,
        FADE = 1,
        SCALE = 2,
        SPREAD = 3,
        ROTATE_X = 4,
        ROTATE_Y = 5,
        ROTATE_Z = 6,
        MOVE_UP = 7,
        MOVE_DOWN = 8,
        MOVE_RIGHT = 9,
        MOVE_LEFT = 10,
    };

    engine::Handle<engine::Image> darkImage;
    engine::Handle<engine::GameObject> content;
    bool isAutoStartAnimate = true;
    ANIMATE_STATE animatePopIn = ANIMATE_STATE::SCALE;
    engine::Ease easePopIn = engine::Ease::InOutBack;
    float speedPopIn = 0.5f;
    float easeValuePopIn = 0.3f;
    bool isAutoEndAnimate = true;
    ANIMATE_STATE animatePopOut = ANIMATE_STATE::SCALE;
    engine::Ease easePopOut = engine::Ease::InOutBack;
    float speedPopOut = 0.5f;
    float easeValuePopOut = 0.3f;
    float delayStartTime = 0.0f;
    float delayEndTime = 0.5f;
    bool isFadeOutDestroy = true;
    bool isFadeOutDisable = false;
    engine::CanvasGroup* canvasGroup = nullptr;
    std::function<void()> callbackAction;

    void PopStart() { OnPlayAnimationIn(); }
    void PopEnd() { OnPlayAnimationOut(); }
    void PopEnd(std::function<void()> action);
    // Opening while a close is still running cancels that close.
    void OnPlayAnimationIn();
    void OnPlayAnimationOut();

    // For a window's rules to call: the opening or closing of the UIPopAnimate on `window`'s
    // object, doing nothing once either is gone. The closing with a callback calls it at its end,
    // or at once when there is nothing to play.
    static std::function<void()> OpeningOf(engine::Component& window);
    static std::function<void()> ClosingOf(engine::Component& window);
    static std::function<void(std::function<void()>)> ClosingThenOf(engine::Component& window);

    bool isClosing() const { return closing_; }
    // Opening or closing: its panel or fade still moves.
    bool isMoving() const;
    // Closing ended with a destruction that has not happened yet.
    bool isDestroyScheduled() const { return destroyScheduled_; }

protected:
    void Awake() override;

private:
    engine::Transform& Panel() const;
    void OnClosed();

    bool closing_ = false;
    bool destroyScheduled_ = false;
    // Where the panel rests; kept while it is away so moves always return there.
    bool panelAway_ = false;
    engine::Vector3 restPosition_;
    engine::TweenHandle backdropFade_;
    engine::InvokeHandle pendingStart_;
    engine::InvokeHandle pendingEnd_;
};
