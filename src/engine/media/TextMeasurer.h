#pragma once

#include <memory>

#include "engine/media/Font.h"

namespace engine {

// Sizes of glyphs, in UI units, for laying text out. A font backend measures real glyphs; the
// headless one uses a fixed metric so layout stays the same on every machine.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Horizontal advance of one code point.
    virtual float Advance(char32_t codePoint, const Font* font, int size, bool bold, bool italic) const = 0;
    // Distance between baselines at line spacing 1.
    virtual float LineHeight(const Font* font, int size) const = 0;

    static const TextMeasurer& Current();
    // nullptr goes back to the headless metric. Gives the previous measurer back.
    static std::unique_ptr<TextMeasurer> Install(std::unique_ptr<TextMeasurer> measurer);
};

}  // namespace engine
