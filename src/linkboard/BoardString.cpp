#include "linkboard/BoardString.h"

#include "linkboard/ParseIntOrZero.h"

namespace LinkSystem {
namespace {

std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string quoted = "\"";
    quoted += text.substr(0, kShown);
    if (text.size() > kShown) quoted += "...";
    quoted += '"';
    return quoted;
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
    cells = cells.substr(0, cells.find(':'));

    const auto cross = size.find('x');
    if (cross == std::string_view::npos) return Reject(Problem::Unreadable, "no 'x' in the size", text);
    std::string_view heightText = size.substr(cross + 1);
    heightText = heightText.substr(0, heightText.find('x'));
    const int width = ParseIntOrZero(size.substr(0, cross));
    const int height = ParseIntOrZero(heightText);
    const std::string claimed = std::to_string(width) + "x" + std::to_string(height);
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
    result.cells_ = std::string(cells.substr(0, static_cast<std::size_t>(width * height)));
    return result;
}

bool BoardString::IsTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const auto index = static_cast<std::size_t>(x * height_ + y);
    return index < cells_.size() && cells_[index] != '0';
}

int BoardString::TileCount() const {
    int count = 0;
    for (char c : cells_) count += c != '0' ? 1 : 0;
    return count;
}

}  // namespace LinkSystem
