#pragma once

#include <optional>
#include <string_view>

namespace NxaNative {

enum class RewardServiceKind { Local, Sdk };

// Which reward service and analytics the accessors return: the local ones, or the SDK's over
// the Java bridge. Chosen once at start-up from the command line, else the setting
// "reward_service" ("local" or "sdk"); local by default.
class RewardServiceChoice {
public:
    static constexpr const char* kSettingKey = "reward_service";

    static std::optional<RewardServiceKind> Parse(std::string_view text);
    // Sdk starts the Java VM with the stand-in SDK; when that fails the game goes on with the
    // local service (logged).
    static RewardServiceKind Choose(std::optional<RewardServiceKind> requested);
    static RewardServiceKind Current();
    // Tests: the choice without starting anything.
    static void Set(RewardServiceKind kind);
};

}  // namespace NxaNative
