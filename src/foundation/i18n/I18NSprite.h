#pragma once
// Shows the picture of the current language in its sprite renderer (the default one when the
// language has none).
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/media/Sprite.h"
#include "foundation/i18n/I18NAssetSwitch.h"
#include "foundation/i18n/I18NSprites.h"

namespace engine {
class SpriteRenderer;
}

namespace NxaUtils::I18n {

class I18NSprite : public I18NAssetSwitch {
public:
    std::shared_ptr<const engine::Sprite> _defaultSprite;  // the renderer's own picture when unset
    std::vector<I18NSprites> _sprites;

protected:
    void _bind() override;
    void Refresh() override;

private:
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace NxaUtils::I18n
