#pragma once
// Shows the picture of the current language in its image (the default one when the language has
// none) and resizes the image as its size mode says.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/media/Sprite.h"
#include "foundation/i18n/I18NAssetSwitch.h"
#include "foundation/i18n/I18NSprites.h"

namespace engine {
class Image;
}

namespace NxaUtils::I18n {

class I18NImage : public I18NAssetSwitch {
public:
    enum class SIZE_MODE { NONE = 0, NATIVE_SIZE = 1, KEEP_HEIGHT = 2, KEEP_WIDTH = 3 };

    SIZE_MODE sizeMode = SIZE_MODE::NONE;
    std::shared_ptr<const engine::Sprite> _defaultImage;  // the image's own picture when unset
    std::vector<I18NSprites> _images;

protected:
    void _bind() override;
    void Refresh() override;

private:
    engine::Handle<engine::Image> _img;
};

}  // namespace NxaUtils::I18n
