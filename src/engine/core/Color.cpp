/*
 * Converts colours between hex text and float channels at one byte per channel, so a trip through
 * text rounds each channel to the nearest 1/255.
 */
#include "engine/core/Color.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Byte(float v) { return static_cast<int>(std::lround((v < 0 ? 0 : (v > 1 ? 1 : v)) * 255.0f)); }
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six-digit text gives an opaque colour.
    float parts[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(parts[0], parts[1], parts[2], parts[3]);
}

std::string Color::ToHex() const {
    // '#', eight digits and the terminating null fill it exactly.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", Byte(r), Byte(g), Byte(b), Byte(a));
    return buf;
}

}  // namespace engine
