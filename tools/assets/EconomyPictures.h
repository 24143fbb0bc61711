#pragma once
#include "AtlasBuilder.h"
#include "EmojiSource.h"
#include "Theme.h"

namespace assetgen {

// The reward windows' pictures, added to the "ui" atlas: the lottery wheel with its segment
// highlight and spin button, the big red packet and its open button, sign-in day cards, amount
// tabs, a check box, glow rays, the cool-down mask and a few prize stickers.
class EconomyPictures {
public:
    static constexpr int kWheel = 560;

    static void AddTo(AtlasBuilder& ui, const Theme& theme, const EmojiSource& emoji);
};

}  // namespace assetgen
