#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/compliance/MsgExtraParams.h"

namespace NxaNative::Compliance {

// Local stand-in for the outside vendor's anti-addiction kit, with the calls the game makes.
// A guest start-up is answered, a short while later on the main loop, with code 500 (logged
// in). The settings key "anti_addiction_startup_code" (or SetStartupAnswer in tests) makes it
// answer 1030, 1095 or 9002 with a description instead. It has no screens and no server.
class AntiAddictionUIKit {
public:
    using MessageCallback = std::function<void(const AntiAddictionMessage& data)>;
    using ExceptionCallback = std::function<void(const std::string& text)>;

    static constexpr const char* kStartupCodeKey = "anti_addiction_startup_code";
    static constexpr float kAnswerDelaySeconds = 0.3f;

    static void Init(const std::string& clientID, bool useTimeLimit, bool usePaymentLimit, MessageCallback onMessage,
                     ExceptionCallback onException);
    static void Startup(bool useTapLogin, const std::string& userIdentifier, const std::string& accessToken);
    static void EnterGame();
    static void LeaveGame();
    static void Logout();
    // Age band of the player: 18 for the guest of this stand-in once logged in, else -1.
    static int CurrentUserAgeLimit();

    // Fixes the answer of the next start-ups; nullopt goes back to the setting.
    static void SetStartupAnswer(std::optional<AntiAddictionMessage> answer);
    // Forgets everything, as a fresh process would.
    static void Reset();

    // What the stand-in was told, for checks.
    static bool InGame();
    static int StartupCount();

    // The answer the setting asks for (500 when absent or unknown).
    static AntiAddictionMessage ConfiguredAnswer();
    static std::string_view DescriptionOf(int code);
    static bool IsValidClientID(std::string_view clientID);
};

}  // namespace NxaNative::Compliance
