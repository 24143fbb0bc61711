#pragma once
#include "AtlasBuilder.h"
#include "EmojiSource.h"
#include "Theme.h"

namespace assetgen {

// The atlas "ui": panels, ribbons and buttons (nine-sliced; their borders are in the JSON),
// 96-pixel icons, bars, toggles, the dark backdrop and small particle pictures, all in the
// theme's red and gold; the figures of the HUD's number widgets ("digit_<block>_<0..9>" and
// "combo_<block>" for the blocks gold, orange, red, blue and shadow).
class UiPictures {
public:
    static constexpr int kIcon = 96;
    static constexpr int kDigitWidth = 60, kDigitHeight = 84;
    static constexpr int kComboWidth = 200, kComboHeight = 68;
    static constexpr int kTopBarHeight = 124;

    static AtlasBuilder Build(const Theme& theme, const EmojiSource& emoji);
};

}  // namespace assetgen
