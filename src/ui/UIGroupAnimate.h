#pragma once
// Animates the children of a scene object one after another (fade, slide, scale), a fixed delay
// step apart: entering first child first, leaving first child last.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

class UIGroupAnimate : public engine::Component {
public:
    struct CacheState {
        engine::Vector3 localPosition;
        engine::Vector3 localRotation;
        engine::Vector3 localScale;
        float alpha = 0;
    };
    enum class AnimateType {
        Fade = 0,
        MoveCenterHorizontal = 1,
        MoveCenterVertical = 2,
        Scale = 3,
        MoveBottomToTop = 4
    };

    // Rest state of each child, by its instance id in decimal.
    std::map<std::string, CacheState> _cacheDic;
    AnimateType animateType = AnimateType::Fade;
    bool isAutoStartAnimate = true;
    float speedPopIn = 0.5f;
    engine::Ease easePopIn = engine::Ease::OutSine;
    float easeValuePopIn = 1.0f;
    float speedPopOut = 0.5f;
    engine::Ease easePopOut = engine::Ease::OutSine;
    float easeValuePopOut = 1.0f;
    float offsetDelayTime = 0.1f;
    float delayTime = 0.0f;

    void PopStart();
    void PopEnd();
    void AnimateEnter(engine::Transform& parent, AnimateType type, engine::Ease ease, float power, float speed,
                      float delay, float offsetDelayTime);
    void AnimateExit(engine::Transform& parent, AnimateType type, engine::Ease ease, float power, float speed,
                     float delay, float offsetDelayTime);

    static std::string CacheKey(const engine::Transform& child);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};
