/*
 * Measures text from code point ranges and size alone, ignoring the font, so it needs no font
 * file. At size 20 a narrow character advances 10, a wide bold one 22, and lines are 24 apart.
 */
#include "engine/media/HeadlessTextMeasurer.h"

namespace engine {

bool HeadlessTextMeasurer::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

float HeadlessTextMeasurer::Advance(char32_t codePoint, const Font*, int size, bool bold, bool) const {
    const float base = IsWide(codePoint) ? 1.0f : 0.5f;
    return size * (base + (bold ? 0.1f : 0.0f));
}

float HeadlessTextMeasurer::LineHeight(const Font*, int size) const { return size * 1.2f; }

}  // namespace engine
