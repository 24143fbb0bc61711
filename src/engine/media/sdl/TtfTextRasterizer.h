#pragma once

#include <memory>

#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/TtfFonts.h"
#include "engine/media/sdl/TtfTextMeasurer.h"

namespace engine::sdl {

// Rich text drawn with SDL2_ttf: the text font for letters and Chinese, colour emoji scaled to
// the text, each piece in its run's size, weight, slant and colour, lines aligned in the picture.
class TtfTextRasterizer : public TextRasterizer {
public:
    explicit TtfTextRasterizer(std::shared_ptr<TtfFonts> fonts) : fonts_(fonts), measurer_(std::move(fonts)) {}

    std::shared_ptr<Texture> Rasterize(const std::vector<TextRun>& runs, const TextLayout& layout,
                                       const TextStyle& style) const override;
    // Lays the text out with the real glyph metrics first: for tools and tests.
    std::shared_ptr<Texture> Rasterize(std::string_view richText, const TextStyle& style) const;
    const TtfTextMeasurer& measurer() const { return measurer_; }

private:
    std::shared_ptr<TtfFonts> fonts_;
    TtfTextMeasurer measurer_;
};

}  // namespace engine::sdl
