/*
 * Provides ASCII-style case change and splitting of text into owned strings. SplitTwice builds on
 * Split, so "1,2||3" split at '|' and ',' gives {1, 2} and {3}: the empty outer piece is dropped.
 */
#include "foundation/extensions/StringExtentions.h"

#include <cctype>
#include <stdexcept>

namespace NxaUtils {

std::string StringExtentions::ToFirstCharUpper(std::string_view s) {
    if (s.empty()) throw std::invalid_argument("ToFirstCharUpper of an empty string");
    std::string out(s);
    // The unsigned char cast is required: toupper and tolower are undefined for negative char
    // values other than EOF.
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    for (size_t i = 1; i < out.size(); ++i) {
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
    }
    return out;
}

std::vector<std::string> StringExtentions::Split(std::string_view s, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = s.find(separator); at != std::string_view::npos; at = s.find(separator, start)) {
        pieces.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
    // The tail is added even when empty, so "a," gives "a" and "", and an empty input gives one
    // empty piece.
    pieces.emplace_back(s.substr(start));
    return pieces;
}

std::vector<std::vector<std::string>> StringExtentions::SplitTwice(std::string_view s, char split1, char split2) {
    std::vector<std::vector<std::string>> result;
    for (const std::string& piece : Split(s, split1)) {
        // Without this test an empty outer piece would become a row holding one empty string.
        if (piece.empty()) continue;
        result.push_back(Split(piece, split2));
    }
    return result;
}

}  // namespace NxaUtils
