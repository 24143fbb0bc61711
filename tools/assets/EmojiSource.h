#pragma once
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

// Colour emoji glyphs as canvases. Noto Color Emoji holds bitmaps of one size only (109 px),
// so the font is opened at that size and pictures are scaled afterwards.
class EmojiSource {
public:
    static constexpr int kNativeSize = 109;

    explicit EmojiSource(const std::filesystem::path& fontFile);
    ~EmojiSource();
    EmojiSource(const EmojiSource&) = delete;
    EmojiSource& operator=(const EmojiSource&) = delete;

    bool Has(char32_t codepoint) const;
    // The glyph trimmed to its visible pixels; throws when the font lacks it.
    Canvas Glyph(char32_t codepoint) const;
    // The glyph scaled to fit `box` pixels, centred on a canvas of `size` pixels.
    Canvas Fitted(char32_t codepoint, int box, int size) const;
    // Every glyph drawn so far: what a subset of the font must keep.
    const std::set<char32_t>& Drawn() const { return drawn_; }

private:
    TTF_Font* font_ = nullptr;
    mutable std::set<char32_t> drawn_;
};

}  // namespace assetgen
