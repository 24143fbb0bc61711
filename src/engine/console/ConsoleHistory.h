#pragma once
// The lines typed into the developer console, walked with up and down as in a shell: up goes to
// older lines, down back towards the newest and past it to what was being typed.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ConsoleHistory {
public:
    explicit ConsoleHistory(size_t capacity = 100) : capacity_(capacity) {}

    // A line sent; the walk starts again from the newest. Blank lines and a repeat of the newest
    // are not kept twice.
    void Add(const std::string& line);
    // The line to show, or nothing when there is nowhere to go. `typing` is the line as it stands,
    // kept when the walk begins so that coming back down gives it back.
    std::optional<std::string> Older(const std::string& typing);
    std::optional<std::string> Newer();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    size_t capacity_;
    std::vector<std::string> lines_;
    size_t cursor_ = 0;  // lines_.size(): not walking
    std::string typing_;
};

}  // namespace engine
