/*
 * Opens fonts through SDL_ttf and keeps the handles, so asking again for the same file, size and
 * style finds the one already open. Open starts SDL_ttf if needed, locates both font files and
 * tries each one, so a missing font shows at start and not at the first label. Callers then ask
 * IsEmoji which font a code point belongs to, and take a handle from Text or a ready-scaled
 * picture from EmojiPicture. The handles stay owned here: the destructor closes them before the
 * mapped files they read from are released.
 */
#include "engine/media/sdl/TtfFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/media/sdl/FontLocator.h"

namespace engine::sdl {
namespace {

constexpr int kEmojiNative = 109;  // the only size the bitmap emoji font has

// The picture centred in a square and resampled to size x size: area-averaged (premultiplied) when
// shrinking, nearest when growing.
std::vector<std::uint8_t> Shrink(const SDL_Surface* s, int size) {
    // The square's side is the longer edge: a 136x128 glyph gets side 136, ox 0 and oy 4, so it
    // keeps its proportions with clear rows above and below.
    const int side = std::max(s->w, s->h);
    const int ox = (side - s->w) / 2, oy = (side - s->h) / 2;
    auto at = [&](int x, int y) -> const Uint8* {  // RGBA32, or null outside the picture
        x -= ox, y -= oy;
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return nullptr;
        return static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch + x * 4;
    };
    std::vector<std::uint8_t> out(static_cast<size_t>(size) * size * 4, 0);
    if (size >= side) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (const Uint8* p = at(x * side / size, y * side / size))
                    std::copy_n(p, 4, &out[(size_t(y) * size + x) * 4]);
            }
        }
        return out;
    }
    std::vector<float> acc(out.size(), 0.0f);
    std::vector<int> count(static_cast<size_t>(size) * size, 0);
    for (int y = 0; y < side; ++y) {
        const int ty = y * size / side;
        for (int x = 0; x < side; ++x) {
            // Several source pixels fall into one cell: shrinking side 4 to size 2 sends columns 0
            // and 1 to cell 0, and 2 and 3 to cell 1. The count includes pixels outside the
            // picture, which is what fades the edge cells.
            const size_t cell = static_cast<size_t>(ty) * size + x * size / side;
            ++count[cell];
            if (const Uint8* p = at(x, y)) {
                const float a = p[3] / 255.0f;
                float* o = &acc[cell * 4];
                o[0] += p[0] * a, o[1] += p[1] * a, o[2] += p[2] * a, o[3] += a;
            }
        }
    }
    for (size_t i = 0; i < count.size(); ++i) {
        const float a = acc[i * 4 + 3];
        if (a <= 0) continue;
        // Dividing by the summed alpha undoes the premultiplying, so clear pixels do not darken
        // the colour. One opaque red pixel among four gives red 255 and alpha 1/4 * 255 + 0.5,
        // stored as 64.
        for (int c = 0; c < 3; ++c) out[i * 4 + c] = static_cast<std::uint8_t>(std::min(255.0f, acc[i * 4 + c] / a));
        out[i * 4 + 3] = static_cast<std::uint8_t>(std::min(255.0f, a / count[i] * 255.0f + 0.5f));
    }
    return out;
}

}  // namespace

std::shared_ptr<TtfFonts> TtfFonts::Open(std::string* error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (error) *error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
        return nullptr;
    }
    const auto text = FontLocator::Find(FontLocator::TextFont(), error);
    if (!text) return nullptr;
    const auto emoji = FontLocator::Find(FontLocator::EmojiFont(), error);
    if (!emoji) return nullptr;
    auto fonts = std::make_shared<TtfFonts>(*text, *emoji);
    if (!fonts->Emoji() || !fonts->Text(nullptr, 30, false, false)) {
        if (error) *error = std::string("cannot open the game's fonts: ") + TTF_GetError();
        return nullptr;
    }
    return fonts;
}

TtfFonts::TtfFonts(std::filesystem::path textFont, std::filesystem::path emojiFont)
    : textFile_(std::move(textFont)), emojiFile_(std::move(emojiFont)) {}

TtfFonts::~TtfFonts() {
    if (!TTF_WasInit()) return;  // already shut down; the handles went with it
    // A font that would not open is stood in for by the text font under its own key: close each once.
    std::set<TTF_Font*> open;
    for (auto& [key, f] : text_) open.insert(f);
    for (TTF_Font* f : open) TTF_CloseFont(f);
    if (emoji_) TTF_CloseFont(emoji_);
}

TTF_Font* TtfFonts::Text(const Font* font, int size, bool bold, bool italic) {
    size = std::clamp(size, 1, 400);
    const std::string file = font && !font->file.empty() ? font->file.string() : textFile_.string();
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    const auto key = std::make_tuple(file, size, style);
    if (auto it = text_.find(key); it != text_.end()) return it->second;
    TTF_Font* f = OpenAt(file, size);
    if (!f && file != textFile_.string()) {
        Log::Warning("Cannot open the font {} ({}); using the text font", file, TTF_GetError());
        // The recursion ends at once, since the second call asks for the text font itself. Storing
        // its result under the failed file's key also means the warning is logged once per file,
        // size and style.
        return text_[key] = Text(nullptr, size, bold, italic);
    }
    if (f) TTF_SetFontStyle(f, style);
    return text_[key] = f;
}

TTF_Font* TtfFonts::OpenAt(const std::string& file, int size) {
    auto [it, added] = files_.try_emplace(file);
    if (added) it->second = MappedFile::Open(file);
    if (!it->second) return TTF_OpenFont(file.c_str(), size);
    SDL_RWops* bytes = SDL_RWFromConstMem(it->second->data(), static_cast<int>(it->second->size()));
    // The 1 hands the stream to SDL_ttf to close; the bytes under it still belong to files_ and
    // must stay mapped while the font is open.
    return bytes ? TTF_OpenFontRW(bytes, 1, size) : nullptr;
}

TTF_Font* TtfFonts::Emoji() {
    if (!emoji_) emoji_ = TTF_OpenFont(emojiFile_.c_str(), kEmojiNative);
    return emoji_;
}

bool TtfFonts::IsInvisible(char32_t cp) { return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F); }

bool TtfFonts::IsEmoji(char32_t cp) {
    if (cp < 0x2000) return false;
    if (auto it = isEmoji_.find(cp); it != isEmoji_.end()) return it->second;
    const bool pictograph = cp >= 0x1F000 || (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2600 && cp <= 0x27BF) ||
                            (cp >= 0x2B00 && cp <= 0x2BFF);
    bool use = false;
    if (Emoji() && TTF_GlyphIsProvided32(Emoji(), cp)) {
        TTF_Font* text = Text(nullptr, 30, false, false);
        // A star at U+2605 is in the pictograph ranges and takes the emoji font whenever that has
        // the glyph; an arrow at U+2192 does so only if the text font lacks it.
        use = pictograph || !(text && TTF_GlyphIsProvided32(text, cp));
    }
    return isEmoji_[cp] = use;
}

const std::vector<std::uint8_t>& TtfFonts::EmojiPicture(char32_t cp, int pixels) {
    pixels = std::clamp(pixels, 1, 512);
    const auto key = std::make_pair(cp, pixels);
    if (auto it = emojiPictures_.find(key); it != emojiPictures_.end()) return it->second;
    std::vector<std::uint8_t> out(static_cast<size_t>(pixels) * pixels * 4, 0);
    if (SDL_Surface* g = Emoji() ? TTF_RenderGlyph32_Blended(Emoji(), cp, SDL_Color{255, 255, 255, 255}) : nullptr) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_RGBA32, 0)) {
            out = Shrink(rgba, pixels);
            SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(g);
    }
    // A glyph that cannot be rendered is cached too, as a fully clear square. The returned
    // reference stays good while other pictures are added, since map entries do not move.
    return emojiPictures_[key] = std::move(out);
}

}  // namespace engine::sdl
