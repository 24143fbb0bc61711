#pragma once

#include <functional>

namespace NxaNative::Ads {
class IRPAdManager;
}

namespace NxaNative::Compliance {

// The home screen's real-name step: when the publisher's switch asks for it and this install has
// not passed it yet, the real-name window opens; once it closes the pass is recorded under
// "RealNameAuth" and the start flow goes on.
class RealNameAuthCheck {
public:
    static constexpr const char* kRealNameAuthKey = "RealNameAuth";

    // The window comes from RealNameAuthWindows.
    // With the reward service of the game.
    static void Run(std::function<void()> checkStart);
    static void Run(Ads::IRPAdManager& service, std::function<void()> checkStart);
};

}  // namespace NxaNative::Compliance
