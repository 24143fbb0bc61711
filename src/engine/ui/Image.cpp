#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    RectTransform* r = rectTransform();
    if (!sprite_ || !r) return;
    // With equal anchors the size delta is the whole size; stretched anchors would add a share of
    // the parent's.
    r->SetAnchors(r->anchorMin(), r->anchorMin());
    r->SetSizeDelta({sprite_->rect.width, sprite_->rect.height});
}

UIMesh Image::BuildMesh() const {
    const RectTransform* r = rectTransform();
    if (!r) return {};
    Rect rect = r->rect();
    const ImageGeometry::UvRect uv = sprite_ ? ImageGeometry::SpriteUv(*sprite_) : ImageGeometry::kWholeTexture;
    if (type_ == Type::Sliced && sprite_ && sprite_->hasBorder()) return ImageGeometry::Sliced(rect, *sprite_);
    if (preserveAspect_ && sprite_ && sprite_->rect.height > 0)
        rect = ImageGeometry::PreserveAspect(rect, r->pivot(), sprite_->rect.width / sprite_->rect.height);
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Horizontal && sprite_ &&
        (sprite_->borderLeft > 0 || sprite_->borderRight > 0)) {
        // A bar with end caps: the fill is the sliced picture over the filled part, round at both
        // ends, rather than the whole picture stretched and cut off square. It is never narrower
        // than its caps, so a small amount shows as a round dot.
        if (fillAmount_ <= 0) return {};
        const float caps = std::min(sprite_->borderLeft + sprite_->borderRight, rect.width);
        Rect part = rect;
        part.width = std::max(caps, rect.width * fillAmount_);
        if (fillOrigin_ == 1) part.x = rect.xMax() - part.width;
        return ImageGeometry::Sliced(part, *sprite_);
    }
    if (type_ == Type::Filled)
        return ImageGeometry::Filled(rect, uv, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    return ImageGeometry::Simple(rect, uv);
}

}  // namespace engine
