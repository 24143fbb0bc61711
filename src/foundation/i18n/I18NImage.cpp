/*
 * Remembers a fallback picture when bound, then on each refresh sets the language's picture and
 * fits the rectangle to its proportions.
 */
#include "foundation/i18n/I18NImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {

void I18NImage::_bind() {
    _img = GetComponent<Image>();
    // Without a default the image would lose its picture in a language the list lacks.
    if (!_defaultImage && _img) _defaultImage = _img->sprite();
}

void I18NImage::Refresh() {
    Image* img = _img.get();
    const I18N* i18n = I18N::Instance();
    // An empty list leaves both picture and size untouched.
    if (img == nullptr || i18n == nullptr || _images.empty()) return;
    const std::shared_ptr<const Sprite> picture =
        ForLanguage(_images, &I18NSprites::image, i18n->gameLang(), _defaultImage);
    img->SetSprite(picture);
    RectTransform* r = img->rectTransform();
    if (picture == nullptr || r == nullptr) return;
    const float w = picture->rect.width, h = picture->rect.height;
    const Rect current = r->rect();
    // The KEEP modes hold one current side and derive the other from the picture. For a 200 by 100
    // picture, KEEP_WIDTH at width 50 gives height 100 * 50 / 200 = 25. The checks for w and h
    // prevent a division by zero.
    switch (sizeMode) {
        case SIZE_MODE::NONE: break;
        case SIZE_MODE::NATIVE_SIZE: img->SetNativeSize(); break;
        case SIZE_MODE::KEEP_WIDTH:
            if (w > 0) r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h * current.width / w);
            break;
        case SIZE_MODE::KEEP_HEIGHT:
            if (h > 0) r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w * current.height / h);
            break;
    }
}

}  // namespace NxaUtils::I18n
