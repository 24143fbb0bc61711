/*
 * Walks the kept lines with a cursor running from 0, the oldest, up to lines_.size(), which stands
 * for the unsent line.
 */
#include "engine/console/ConsoleHistory.h"

namespace engine {

void ConsoleHistory::Add(const std::string& line) {
    if (line.find_first_not_of(" \t") != std::string::npos && (lines_.empty() || lines_.back() != line)) {
        lines_.push_back(line);
        if (lines_.size() > capacity_) lines_.erase(lines_.begin());
    }
    cursor_ = lines_.size();
    typing_.clear();
}

std::optional<std::string> ConsoleHistory::Older(const std::string& typing) {
    if (cursor_ == 0) return std::nullopt;
    // Saved only on the first step up; later steps would overwrite it with a history line.
    if (cursor_ == lines_.size()) typing_ = typing;
    --cursor_;
    return lines_[cursor_];
}

std::optional<std::string> ConsoleHistory::Newer() {
    if (cursor_ >= lines_.size()) return std::nullopt;
    ++cursor_;
    return cursor_ == lines_.size() ? typing_ : lines_[cursor_];
}

}  // namespace engine
