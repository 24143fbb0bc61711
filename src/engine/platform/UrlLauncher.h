#pragma once

#include <string>

namespace engine {

// Hands a link to the desktop's opener program (xdg-open by default) as its single argument,
// without a shell, so nothing in the link is ever interpreted as a command. Backends call it
// after UrlPolicy has accepted the link.
class UrlLauncher {
public:
    explicit UrlLauncher(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    // Starts the opener and returns at once; false when it could not be started.
    bool Launch(const std::string& url) const;

private:
    std::string opener_;
};

}  // namespace engine
