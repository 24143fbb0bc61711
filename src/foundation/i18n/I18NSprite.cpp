#include "foundation/i18n/I18NSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/i18n/I18N.h"

using namespace engine;

namespace NxaUtils::I18n {

void I18NSprite::OnEnable() {
    if (!_initialized) {
        _initialized = true;
        _spriteRenderer = GetComponent<SpriteRenderer>();
        if (!_spriteRenderer) Log::Error("{}: SpriteRenderer component was not found!", name());
        // Without a default the renderer would lose its picture in a language the list lacks.
        if (!_defaultSprite && _spriteRenderer) _defaultSprite = _spriteRenderer->sprite;
        Handle<I18NSprite> self(this);
        _onLanguage = I18N::OnLanguageChanged.Connect([self](LanguageCode) {
            if (I18NSprite* s = self.get()) s->Refresh();
        });
    }
    Refresh();
}

void I18NSprite::Refresh() {
    SpriteRenderer* renderer = _spriteRenderer.get();
    const I18N* i18n = I18N::Instance();
    if (renderer == nullptr || i18n == nullptr) return;
    std::shared_ptr<const Sprite> picture = _defaultSprite;
    for (const I18NSprites& s : _sprites)
        if (s.language == i18n->gameLang()) {
            picture = s.image;
            break;
        }
    renderer->sprite = picture;
}

void I18NSprite::OnDestroy() {
    if (_onLanguage) I18N::OnLanguageChanged.Disconnect(*_onLanguage);
    _onLanguage.reset();
}

}  // namespace NxaUtils::I18n
