/*
 * Trims blanks from both ends, then lets std::from_chars read the rest as one whole number.
 */
#include "linkboard/ParseIntOrZero.h"

#include <charconv>

namespace LinkSystem {

int ParseIntOrZero(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and so reads 0.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace LinkSystem
