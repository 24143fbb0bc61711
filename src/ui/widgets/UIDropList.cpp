/*
 * Folds a panel between minSize and the height it had at start-up. Awake records that height and
 * shuts the panel; each accepted click then runs a height tween, with isMoving_ blocking further
 * clicks until it completes.
 */
#include "ui/widgets/UIDropList.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"

using namespace engine;

void UIDropList::Awake() {
    if (RectTransform* area = contentArea.get()) {
        // Must be read before the next line shrinks the area, or the open height would be lost.
        _dropListSize = area->size();
        area->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, minSize);
    }
    if (Button* button = m_Button.get()) {
        // The handle lets a click that arrives after this component is gone do nothing.
        Handle<UIDropList> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OnClick();
        });
    }
    isShow_ = false;
}

void UIDropList::OnClick() {
    if (isMoving_) return;
    NxaUtils::AudioManager::Instance().Play("btn_click");
    onChangeDisplay.Invoke(isShow_);
    RectTransform* area = contentArea.get();
    if (area == nullptr) return;
    isMoving_ = true;
    const float to = isShow_ ? minSize : _dropListSize.y;
    Tweens::To<float>(
        *area, [area] { return area->size().y; },
        [area](const float& h) { area->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h); }, to, 0.4f)
        .SetId(&gameObject())
        .OnComplete([this] {
            // The state flips at the end, so isShow() gives the old state while the panel moves.
            isShow_ = !isShow_;
            isMoving_ = false;
        });
}
