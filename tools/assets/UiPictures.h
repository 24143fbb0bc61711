#pragma once
#include "AtlasBuilder.h"
#include "EmojiSource.h"
#include "Theme.h"

namespace assetgen {

// The atlas "ui": panels, ribbons and buttons (nine-sliced; their borders are in the JSON),
// 96-pixel icons, bars, toggles, the dark backdrop and small particle pictures, all in the
// theme's red and gold.
class UiPictures {
public:
    static constexpr int kIcon = 96;

    static AtlasBuilder Build(const Theme& theme, const EmojiSource& emoji);
};

}  // namespace assetgen
