#pragma once
// Shows the picture of the current language in its sprite renderer (the default one when the
// language has none).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/media/Sprite.h"
#include "foundation/i18n/I18NSprites.h"

namespace engine {
class SpriteRenderer;
}

namespace NxaUtils::I18n {

class I18NSprite : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> _defaultSprite;  // the renderer's own picture when unset
    std::vector<I18NSprites> _sprites;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();

    bool _initialized = false;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    std::optional<engine::Signal<LanguageCode>::Id> _onLanguage;
};

}  // namespace NxaUtils::I18n
