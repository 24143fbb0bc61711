#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Floating-point numbers to and from text alike on every toolchain: std::to_chars/from_chars
// where the library has them for floating point, the same results another way where it does
// not (the web toolchain's libc++ 13).
class DecimalText {
public:
    // The shortest text that reads back as the same value.
    static std::string Format(float value);
    static std::string Format(double value);
    // The whole of `text` as std::from_chars reads it with chars_format::general: an optional
    // '-', digits with an optional point and exponent, or inf / nan; no spaces, '+' or hex.
    // std::errc{} on success, invalid_argument or result_out_of_range (value left alone) if not.
    static std::errc Parse(std::string_view text, float& value);
    static std::errc Parse(std::string_view text, double& value);
};

}  // namespace engine
