#pragma once
// A fill bar with a scrolling texture: the fill cuts the texture instead of squeezing it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RawImage;
}

class UIAnimateBar : public engine::Component {
public:
    engine::Handle<engine::RawImage> m_barUI;
    float m_speed = 0.01f;  // texture widths per frame

    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

protected:
    void Awake() override { Init(); }
    void Update() override;

private:
    void Init();
    void Apply();

    float m_fillAmount = 1;
    float m_initUvRectWidth = 1;
    bool m_isInit = false;
};
