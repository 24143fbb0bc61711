#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace NxaUtils {

class ColorExtend {
public:
    // Eight upper-case hex digits RRGGBBAA; each channel × 255 rounded half to even.
    static std::string ToHex(const engine::Color& color);
    // "F" is appended up to 8 characters, so RRGGBB is opaque; characters past the eighth are
    // ignored. `color` itself is not read. Throws std::invalid_argument for text that is not hex.
    static engine::Color FromHex(const engine::Color& color, std::string_view hex);
};

}  // namespace NxaUtils
