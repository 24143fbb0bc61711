/*
 * Converts floating-point numbers to and from text through one of two template pairs, chosen at
 * compile time by whether the library has floating-point charconv. The public overloads forward to
 * whichever pair was built, so both must accept the same input and report the same errors.
 */
#include "engine/core/DecimalText.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

#if defined(__cpp_lib_to_chars)
template <class T>
std::string FormatShortest(T value) {
    // Ample room: the shortest form of a double needs at most 24 characters, so the error code is
    // not checked.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

template <class T>
std::errc ParseWhole(std::string_view text, T& value) {
    // Parsed into a local so that a failure leaves the caller's value untouched.
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc{}) return ec;
    // "1.5x" parses as 1.5 but stops at the x, so it is refused as a whole.
    if (end != text.data() + text.size()) return std::errc::invalid_argument;
    value = v;
    return std::errc{};
}
#else
template <class T>
std::string FormatShortest(T value) {
    // fmt's "{}" is the shortest round trip too; it only picks the exponent form differently.
    return fmt::format("{}", value);
}

template <class T>
std::errc ParseWhole(std::string_view text, T& value) {
    // What strtod takes beyond from_chars: leading space, '+', hexadecimal.
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' ||
        text.find_first_of("xX") != std::string_view::npos) {
        return std::errc::invalid_argument;
    }
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would look like a
    // failure here.
    errno = 0;
    T v{};
    if constexpr (std::is_same_v<T, float>) {
        v = std::strtof(copy.c_str(), &end);
    } else {
        v = std::strtod(copy.c_str(), &end);
    }
    if (end != copy.c_str() + copy.size()) return std::errc::invalid_argument;
    if (errno == ERANGE) return std::errc::result_out_of_range;
    value = v;
    return std::errc{};
}
#endif

}  // namespace

std::string DecimalText::Format(float value) { return FormatShortest(value); }
std::string DecimalText::Format(double value) { return FormatShortest(value); }
std::errc DecimalText::Parse(std::string_view text, float& value) { return ParseWhole(text, value); }
std::errc DecimalText::Parse(std::string_view text, double& value) { return ParseWhole(text, value); }

}  // namespace engine
