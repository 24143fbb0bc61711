#pragma once
#include <string>
#include <vector>

#include "AtlasBuilder.h"
#include "EmojiSource.h"

namespace assetgen {

// One tile skin: a theme of 28 emoji, one per match id.
struct SkinDef {
    std::string name;
    std::string theme;
    std::vector<char32_t> emoji;
    // "img17" draws its tiles without the tile face, so its pictures bring their own badge.
    bool faceless = false;
};

class TileSkins {
public:
    static constexpr int kPictures = 28;
    static constexpr int kCell = 128;

    static const std::vector<SkinDef>& Table();
    static AtlasBuilder Build(const SkinDef& skin, const EmojiSource& emoji);
};

}  // namespace assetgen
