/*
 * Converts colours to hex text and back, one byte per channel in the order r, g, b, a. Since a
 * channel is rounded to a whole byte, a round trip may shift it slightly: 0.5 becomes 127.5, then
 * 128, is written as "80" and comes back as about 0.502.
 */
#include "foundation/extensions/ColorExtend.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace NxaUtils {

namespace {

// Two's complement for negatives, as an integer formatted in hex would show it.
std::uint32_t Channel(float value) {
    // The signed step matters: converting a negative float straight to an unsigned type is
    // undefined.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::nearbyint(value * 255.0f)));
}

// `text` is the caller's whole input, used just for the error message.
int HexDigit(char c, std::string_view text) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(fmt::format("FromHex: '{}' is not a hexadecimal colour", text));
}

}  // namespace

std::string ColorExtend::ToHex(const engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b),
                       Channel(color.a));
}

engine::Color ColorExtend::FromHex(const engine::Color& /*color*/, std::string_view hex) {
    // Padding needs an own copy: "FF8000" becomes "FF8000FF".
    std::string text(hex);
    while (text.size() < 8) text.push_back('F');
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        int byte = HexDigit(text[2 * i], hex) * 16 + HexDigit(text[2 * i + 1], hex);
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace NxaUtils
