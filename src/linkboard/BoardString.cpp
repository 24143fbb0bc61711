/*
 * Turns text such as "3x2:101101" into a checked size and a copy of its cells, or into a result
 * that carries the reason for refusal. Parse splits the text, SizePart reads each number, and the
 * limits are tested before the cells are copied. IsTile and TileCount then work on that copy
 * alone.
 */
#include "linkboard/BoardString.h"

#include <limits>

#include "linkboard/ParseIntOrZero.h"

namespace LinkSystem {
namespace {

// The text as typed, short and on one line: control characters are shown escaped.
std::string Shown(std::string_view text, std::size_t limit) {
    std::string shown;
    for (char c : text.substr(0, limit)) {
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            // Escaped so that a carriage return cannot break the one-line message.
            shown += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // Without the cast, bytes above 127 would be negative where char is signed and would
            // turn into '?'.
            shown += '?';
        } else {
            shown += c;
        }
    }
    if (text.size() > limit) shown += "...";
    return shown;
}

std::string Quote(std::string_view text) { return "\"" + Shown(text, 40) + "\""; }

// A size part; one of digits only that is too large for an int is still too large, not 0.
int SizePart(std::string_view text) {
    const int value = ParseIntOrZero(text);
    const auto first = text.find_first_not_of(" \t+");
    const auto last = text.find_last_not_of(" \t");
    // Zero is ambiguous here: it may be a real zero, unreadable text or a number too large. Only
    // the last case goes on to return the maximum, so "99999999999" is reported as too big and
    // "000" as too small.
    if (value != 0 || first == std::string_view::npos || text.find('-') != std::string_view::npos) return value;
    const std::string_view digits = text.substr(first, last - first + 1);
    const bool allDigits = digits.find_first_not_of("0123456789") == std::string_view::npos;
    const bool allZero = digits.find_first_not_of('0') == std::string_view::npos;
    return allDigits && !allZero ? std::numeric_limits<int>::max() : 0;
}

}  // namespace

BoardString BoardString::Reject(Problem problem, std::string_view why, std::string_view text) {
    BoardString result;
    result.problem_ = problem;
    result.error_ = "board string rejected, " + std::string(why) + ": " + Quote(text);
    return result;
}

BoardString BoardString::Parse(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return Reject(Problem::Unreadable, "no ':' after the size", text);
    const std::string_view size = text.substr(0, colon);
    std::string_view cells = text.substr(colon + 1);
    // A second ':' ends the cells; without one, the rest of the text is taken.
    cells = cells.substr(0, cells.find(':'));

    const auto cross = size.find('x');
    if (cross == std::string_view::npos) return Reject(Problem::Unreadable, "no 'x' in the size", text);
    std::string_view heightText = size.substr(cross + 1);
    // Anything after a second 'x' is ignored, so "8x10x3" reads as 8 by 10.
    heightText = heightText.substr(0, heightText.find('x'));
    const int width = SizePart(size.substr(0, cross));
    const int height = SizePart(heightText);
    const std::string claimed = Shown(size.substr(0, cross), 20) + "x" + Shown(heightText, 20);
    if (width <= 0 || height <= 0) {
        return Reject(Problem::BadSize, "size " + claimed + " is not at least 1x1", text);
    }
    if (width > MaxWidth || height > MaxHeight) {
        return Reject(Problem::BadSize,
                      "size " + claimed + " is beyond " + std::to_string(MaxWidth) + "x" + std::to_string(MaxHeight),
                      text);
    }
    BoardString result;
    result.width_ = width;
    result.height_ = height;
    // The limits passed above keep the product at 160 or less. Surplus characters are dropped, and
    // a short text stays short.
    result.cells_ = std::string(cells.substr(0, static_cast<std::size_t>(width * height)));
    return result;
}

bool BoardString::IsTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // Cells run up one x column before the next: with height 2, (2, 1) is index 2 * 2 + 1 = 5.
    const auto index = static_cast<std::size_t>(x * height_ + y);
    return index < cells_.size() && cells_[index] != '0';
}

int BoardString::TileCount() const {
    int count = 0;
    for (char c : cells_) count += c != '0' ? 1 : 0;
    return count;
}

}  // namespace LinkSystem
