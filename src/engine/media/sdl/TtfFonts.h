#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/media/Font.h"
#include "engine/media/sdl/MappedFile.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// The open fonts of the game, by file, pixel size and style: the text font (Chinese and Latin)
// and the colour emoji font, which has one native size and is scaled to the text around it.
class TtfFonts {
public:
    // Null with `error` naming the Debian package when a font is missing or will not open.
    static std::shared_ptr<TtfFonts> Open(std::string* error);
    TtfFonts(std::filesystem::path textFont, std::filesystem::path emojiFont);
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    // The text face at `size` (a Font resource's file, or the game's text font).
    TTF_Font* Text(const Font* font, int size, bool bold, bool italic);
    TTF_Font* Emoji();
    // Code points drawn from the emoji font: pictographs, and symbols the text font lacks.
    bool IsEmoji(char32_t cp);
    // Emoji glyphs are drawn this many times the text size, as squares.
    static constexpr float kEmojiScale = 1.15f;

    // An emoji at `pixels` square as straight-alpha RGBA8; cached.
    const std::vector<std::uint8_t>& EmojiPicture(char32_t cp, int pixels);
    // Zero-width joiners and variation selectors take no room and draw nothing.
    static bool IsInvisible(char32_t cp);

private:
    // Sizes of one face share the file's bytes in memory: glyphs load without file reads.
    TTF_Font* OpenAt(const std::string& file, int size);

    std::filesystem::path textFile_, emojiFile_;
    std::map<std::string, std::unique_ptr<MappedFile>> files_;  // outlives the fonts opened on it
    std::map<std::tuple<std::string, int, int>, TTF_Font*> text_;
    TTF_Font* emoji_ = nullptr;
    std::map<char32_t, bool> isEmoji_;
    std::map<std::pair<char32_t, int>, std::vector<std::uint8_t>> emojiPictures_;
};

}  // namespace engine::sdl
