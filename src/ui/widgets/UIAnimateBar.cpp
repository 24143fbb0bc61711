/*
 * Scales a raw image and its UV width by the same fill, while Update slides the texture by a fixed
 * step per frame.
 */
#include "ui/widgets/UIAnimateBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"

using namespace engine;

void UIAnimateBar::Init() {
    if (m_isInit) return;
    RawImage* bar = m_barUI.get();
    // m_isInit stays false here, so a later SetFillAmount tries again.
    if (bar == nullptr) return;
    m_isInit = true;
    // The full width must be read before Apply narrows it, and only once.
    m_initUvRectWidth = bar->uvRect().width;
    Apply();
}

void UIAnimateBar::SetFillAmount(float value) {
    m_fillAmount = std::clamp(value, 0.0f, 1.0f);
    if (!m_isInit) Init();
    Apply();
}

void UIAnimateBar::Apply() {
    RawImage* bar = m_barUI.get();
    if (bar == nullptr || !m_isInit) return;
    Transform& t = bar->transform();
    Vector3 s = t.localScale();
    s.x = m_fillAmount;
    t.SetLocalScale(s);
    Rect uv = bar->uvRect();
    // At fill 0.5 a full UV width of 4 becomes 2 on half the bar, so the texture keeps its
    // density.
    uv.width = m_initUvRectWidth * m_fillAmount;
    bar->SetUvRect(uv);
}

void UIAnimateBar::Update() {
    RawImage* bar = m_barUI.get();
    if (bar == nullptr) return;
    Rect uv = bar->uvRect();
    uv.x -= m_speed;
    bar->SetUvRect(uv);
}
