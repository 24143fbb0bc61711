/*
 * Turns rich text into one straight-alpha RGBA picture. The text is parsed into runs and laid out
 * with the same measurer that later steps the pen; each line then gets a shared baseline and its
 * pieces are drawn along it. Letters are collected into a segment and rendered by SDL_ttf in one
 * call, while an emoji interrupts the segment and is copied in as a scaled picture. Both land
 * through Over, which clips and blends, and the edges are bled once, after the last letter is
 * down.
 */
#include "engine/media/sdl/TtfTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/media/EdgeBleed.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine::sdl {
namespace {

constexpr int kRgba[4] = {0, 1, 2, 3};

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Straight-alpha "over" of a 32-bit source at (x, y) onto the picture; `order` holds the byte
// offsets of red, green, blue and alpha in a source pixel.
void Over(Texture& dst, const Uint8* src, int w, int h, int pitch, int x, int y, float alpha = 1.0f,
          const int (&order)[4] = kRgba) {
    for (int row = 0; row < h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= dst.height) continue;
        for (int col = 0; col < w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= dst.width) continue;
            const Uint8* s = src + static_cast<size_t>(row) * pitch + col * 4;
            const Uint8 a = s[order[3]];
            if (a == 0) continue;
            const float sa = a / 255.0f * alpha;
            if (sa <= 0) continue;
            Uint8* d = &dst.pixels[(static_cast<size_t>(ty) * dst.width + tx) * 4];
            if (d[3] == 0) {  // most of a label: letters seldom overlap
                for (int c = 0; c < 3; ++c) d[c] = s[order[c]];
                d[3] = alpha == 1.0f ? a : static_cast<Uint8>(std::lround(sa * 255));
                continue;
            }
            const float da = d[3] / 255.0f;
            // Two half-covered pixels give oa = 0.5 + 0.5 * 0.5 = 0.75, with the new colour
            // weighing 2/3 and the old 1/3. Dividing by oa keeps the result straight-alpha, and sa
            // above zero keeps oa from being zero.
            const float oa = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<Uint8>(std::lround((s[order[c]] * sa + d[c] * da * (1 - sa)) / oa));
            d[3] = static_cast<Uint8>(std::lround(oa * 255));
        }
    }
}

// A rendered piece of text onto the picture, read in place when SDL_ttf's usual ARGB8888.
void Over(Texture& dst, SDL_Surface* s, int x, int y, float alpha) {
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        // ARGB8888 names a 32-bit value, so on a little-endian machine its bytes lie in memory as
        // blue, green, red, alpha.
        static constexpr int kBgra[4] = {2, 1, 0, 3};
        Over(dst, static_cast<const Uint8*>(s->pixels), s->w, s->h, s->pitch, x, y, alpha, kBgra);
        return;
    }
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
        Over(dst, static_cast<const Uint8*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, x, y, alpha);
        SDL_FreeSurface(rgba);
    }
}

bool NextCodePoint(const std::string& s, size_t& i, char32_t& cp) {
    if (i >= s.size()) return false;
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length. 0xE4 shifted right by 4 is 14, so three bytes, and the mask
    // 0x7F >> 3 keeps 4; with 0xB8 and 0xAD that builds 0x4E2D. A byte that cannot lead counts as
    // one code point of its own value, so the walk still moves on.
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    cp = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    // This can step past the end when the last sequence is cut short; the size check at the top
    // then ends the walk.
    i += n;
    return true;
}

}  // namespace

std::shared_ptr<Texture> TtfTextRasterizer::Rasterize(std::string_view richText, const TextStyle& style) const {
    const std::vector<TextRun> runs = RichText::Parse(richText);
    TextLayout::Settings settings;
    settings.font = style.font;
    settings.fontSize = style.fontSize;
    return Rasterize(runs, TextLayout::Build(runs, settings, measurer_), style);
}

std::shared_ptr<Texture> TtfTextRasterizer::Rasterize(const std::vector<TextRun>& runs, const TextLayout& layout,
                                                      const TextStyle& style) const {
    // Slanted and emboldened letters lean past their advance.
    const int slack = Slack(style.fontSize);
    // Alignment below uses layout.width, so the slack is spare room at the right edge and does not
    // shift centred text.
    const int width = static_cast<int>(std::ceil(layout.width)) + slack;
    const int height = static_cast<int>(std::ceil(layout.height));
    if (layout.width <= 0 || height <= 0) return nullptr;
    auto picture = std::make_shared<Texture>();
    picture->name = "label";
    picture->width = width;
    picture->height = height;
    picture->pixels.assign(static_cast<size_t>(width) * height * 4, 0);

    float top = 0;
    for (const TextLayout::Line& line : layout.lines) {
        // One baseline for the line: below the tallest ascent among its pieces.
        int ascent = 0, descent = 0;
        for (const auto& piece : line.pieces) {
            if (piece.run < 0 || static_cast<size_t>(piece.run) >= runs.size()) continue;
            const TextRun& run = runs[piece.run];
            TTF_Font* f = fonts_->Text(style.font, run.size > 0 ? run.size : style.fontSize, run.bold, run.italic);
            if (f) ascent = std::max(ascent, TTF_FontAscent(f)), descent = std::min(descent, TTF_FontDescent(f));
        }
        // Descent is negative in SDL_ttf, so ascent - descent is the full letter height. With a
        // line height of 40, ascent 28 and descent -8, room is 4 and the baseline sits 30 below
        // top. Without the floor at zero, a tight line would lift its letters towards the line
        // above.
        const float room = line.height - (ascent - descent);
        const float baseline = top + std::max(0.0f, room / 2) + ascent;
        float left = 0;
        if (style.align == TextStyle::Align::Center) left = (layout.width - line.width) / 2;
        if (style.align == TextStyle::Align::Right) left = layout.width - line.width;

        for (const auto& piece : line.pieces) {
            if (piece.run < 0 || static_cast<size_t>(piece.run) >= runs.size()) continue;
            const TextRun& run = runs[piece.run];
            const int size = run.size > 0 ? run.size : style.fontSize;
            const Color color = run.color.value_or(style.color);
            TTF_Font* f = fonts_->Text(style.font, size, run.bold, run.italic);
            float x = left + piece.x;
            size_t i = 0;
            char32_t cp = 0;
            std::string segment;
            float segmentX = x;
            auto flush = [&] {
                if (segment.empty() || !f) return;
                const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), 255};
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, segment.c_str(), c)) {
                    // A rendered surface has its baseline one ascent below its top, so pieces of
                    // different sizes meet on the line's baseline. The letters were rendered
                    // opaque; the colour's alpha is applied here, once.
                    Over(*picture, s, static_cast<int>(std::lround(segmentX)),
                         static_cast<int>(std::lround(baseline - TTF_FontAscent(f))), color.a);
                    SDL_FreeSurface(s);
                }
                segment.clear();
            };
            while (true) {
                const size_t start = i;
                if (!NextCodePoint(piece.text, i, cp)) break;
                if (TtfFonts::IsInvisible(cp)) continue;
                const float advance = measurer_.Advance(cp, style.font, size, run.bold, run.italic);
                if (fonts_->IsEmoji(cp)) {
                    // Letters gathered so far must be drawn from their own start before the pen
                    // moves past the emoji.
                    flush();
                    // At text size 20 the advance is 20 * 1.15 = 23, so the emoji is 23 pixels
                    // square and fills its advance.
                    const int px = static_cast<int>(advance);
                    const auto& pic = fonts_->EmojiPicture(cp, px);
                    // Centred on the middle of the letters' height.
                    const float middle = baseline - (f ? (TTF_FontAscent(f) + TTF_FontDescent(f)) / 2.0f : size * 0.4f);
                    Over(*picture, pic.data(), px, px, px * 4, static_cast<int>(std::lround(x)),
                         static_cast<int>(std::lround(middle - px / 2.0f)), color.a);
                    x += advance;
                    segmentX = x;
                    continue;
                }
                if (segment.empty()) segmentX = x;
                segment.append(piece.text, start, i - start);
                x += advance;
            }
            // Draws the letters after the last emoji, or the whole piece when it has none.
            flush();
        }
        // Lines step by the layout's height, not the fonts', so taller letters do not push later
        // lines down.
        top += line.height;
    }
    // Labels are drawn scaled (window size, tweens): their letters' edges must not go dark.
    EdgeBleed::Apply(picture->pixels.data(), width, height);
    return picture;
}

}  // namespace engine::sdl
