#pragma once

#include "engine/media/TextMeasurer.h"

namespace engine {

// A fixed metric: narrow characters advance half the font size, wide ones (CJK, full-width forms,
// emoji) the full size, bold adds a tenth; lines are 1.2 sizes apart.
class HeadlessTextMeasurer : public TextMeasurer {
public:
    float Advance(char32_t codePoint, const Font* font, int size, bool bold, bool italic) const override;
    float LineHeight(const Font* font, int size) const override;

    static bool IsWide(char32_t codePoint);
};

}  // namespace engine
