#pragma once

#include <optional>
#include <string>

namespace NxaNative::Ads {
class IRPAdManager;
}

namespace NxaNative::Compliance {

// The message box the game shows when the reward service says another hour of play has passed.
struct PlayTimeNotice {
    int hours = 0;
    std::string title;
    std::string text;
};

// The level start's play-time check: asks the reward service and, once per further hour, gives
// the notice to show (the level pauses until it is closed).
class PlayTimeCheck {
public:
    static constexpr const char* kTitle = "防沉迷提示";

    static std::optional<PlayTimeNotice> Check();
    static std::optional<PlayTimeNotice> Check(Ads::IRPAdManager& service);
    static std::string TextFor(int hours);
};

}  // namespace NxaNative::Compliance
