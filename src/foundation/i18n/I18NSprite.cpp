#include "foundation/i18n/I18NSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {

void I18NSprite::_bind() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    if (!_spriteRenderer) Log::Error("{}: SpriteRenderer component was not found!", name());
    // Without a default the renderer would lose its picture in a language the list lacks.
    if (!_defaultSprite && _spriteRenderer) _defaultSprite = _spriteRenderer->sprite;
}

void I18NSprite::Refresh() {
    SpriteRenderer* renderer = _spriteRenderer.get();
    const I18N* i18n = I18N::Instance();
    if (renderer == nullptr || i18n == nullptr) return;
    renderer->sprite = ForLanguage(_sprites, &I18NSprites::image, i18n->gameLang(), _defaultSprite);
}

}  // namespace NxaUtils::I18n
