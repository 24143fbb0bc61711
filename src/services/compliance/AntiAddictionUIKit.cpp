/*
 * Answers the game's anti-addiction calls locally from one shared state. Init stores the
 * callbacks, Startup picks an answer and schedules it, and the delayed answer updates the login
 * flag and reaches the message callback. Init must come before Startup, which otherwise only
 * raises an exception text. Reset replaces the whole state and so cancels answers still waiting.
 */
#include "services/compliance/AntiAddictionUIKit.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/flow/Scheduler.h"
#include "engine/store/SettingsStore.h"

namespace NxaNative::Compliance {
namespace {

constexpr std::size_t kClientIDLength = 18;
constexpr int kAdultAgeLimit = 18;

struct KitState {
    bool initialised = false;
    bool loggedIn = false;
    bool inGame = false;
    int startups = 0;
    AntiAddictionUIKit::MessageCallback onMessage;
    AntiAddictionUIKit::ExceptionCallback onException;
    // While set, this takes precedence over the settings key in every Startup.
    std::optional<AntiAddictionMessage> fixedAnswer;
    // Answers already on their way belong to the run that asked for them.
    std::shared_ptr<int> run = std::make_shared<int>(0);
};

KitState& State() {
    static KitState state;
    return state;
}

void RaiseException(const std::string& text) {
    if (State().onException) State().onException(text);
}

}  // namespace

// Length is counted in bytes, so 17 letters fail, as do 18 bytes containing a hyphen. The unsigned
// char parameter matters: std::isalnum is undefined for negative char values.
bool AntiAddictionUIKit::IsValidClientID(std::string_view clientID) {
    return clientID.size() == kClientIDLength &&
           std::all_of(clientID.begin(), clientID.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The views point at string literals and stay valid; a code outside the four gives an empty text.
std::string_view AntiAddictionUIKit::DescriptionOf(int code) {
    switch (code) {
        case AntiAddictionCodes::LoginSuccess: return "登录成功";
        case AntiAddictionCodes::PeriodRestrict: return "当前时段无法进行游戏，请合理安排游戏时间";
        case AntiAddictionCodes::DurationLimit: return "今日游戏时长已用完，请明天再来";
        case AntiAddictionCodes::RealNameStop: return "实名认证未完成，无法进入游戏";
        default: return "";
    }
}

// A stored 1095 comes back as 1095 with its description, while a stored 7 is logged and becomes
// 500.
AntiAddictionMessage AntiAddictionUIKit::ConfiguredAnswer() {
    const int code = engine::SettingsStore::Shared().GetInt(kStartupCodeKey, AntiAddictionCodes::LoginSuccess);
    switch (code) {
        case AntiAddictionCodes::LoginSuccess:
        case AntiAddictionCodes::PeriodRestrict:
        case AntiAddictionCodes::DurationLimit:
        case AntiAddictionCodes::RealNameStop: return {code, {std::string(DescriptionOf(code))}};
        default:
            engine::Log::Warning("AntiAddictionUIKit: unknown start-up code {} in the settings; answering 500", code);
            return {AntiAddictionCodes::LoginSuccess, {std::string(DescriptionOf(AntiAddictionCodes::LoginSuccess))}};
    }
}

void AntiAddictionUIKit::Init(const std::string& clientID, bool, bool, MessageCallback onMessage,
                              ExceptionCallback onException) {
    KitState& state = State();
    // The callbacks are stored before the id is checked, so a complaint about the id reaches the
    // new exception handler. A repeated Init replaces both callbacks but keeps login and game
    // flags.
    state.onMessage = std::move(onMessage);
    state.onException = std::move(onException);
    state.initialised = true;
    // The vendor's server would refuse it; the stand-in only says so and carries on.
    // An empty id is the caller's known case (it says so once); a malformed one is a fault.
    if (!clientID.empty() && !IsValidClientID(clientID))
        RaiseException("AntiAddictionUIKit: client id is not 18 letters and digits");
}

void AntiAddictionUIKit::Startup(bool, const std::string&, const std::string&) {
    KitState& state = State();
    if (!state.initialised) {
        RaiseException("AntiAddictionUIKit: Startup before Init");
        return;
    }
    ++state.startups;
    // The answer is fixed here, not when the delay ends, so a later change of the setting or fixed
    // answer affects only later start-ups.
    const AntiAddictionMessage answer = state.fixedAnswer ? *state.fixedAnswer : ConfiguredAnswer();
    // Only the state owns the counter strongly. Holding a shared_ptr here instead would keep it
    // alive past Reset, and the old answer would still arrive.
    std::weak_ptr<int> run = state.run;
    engine::Scheduler::Invoke(
        nullptr,
        [answer, run] {
            if (run.expired()) return;
            KitState& now = State();
            // Set before the callback runs, so a handler that asks for the age limit already gets
            // 18 rather than -1.
            if (answer.code == AntiAddictionCodes::LoginSuccess) now.loggedIn = true;
            if (now.onMessage) now.onMessage(answer);
        },
        kAnswerDelaySeconds);
}

void AntiAddictionUIKit::EnterGame() { State().inGame = true; }
void AntiAddictionUIKit::LeaveGame() { State().inGame = false; }

void AntiAddictionUIKit::Logout() {
    State().loggedIn = false;
    State().inGame = false;
}

int AntiAddictionUIKit::CurrentUserAgeLimit() { return State().loggedIn ? kAdultAgeLimit : -1; }

void AntiAddictionUIKit::SetStartupAnswer(std::optional<AntiAddictionMessage> answer) {
    State().fixedAnswer = std::move(answer);
}

void AntiAddictionUIKit::Reset() { State() = KitState{}; }

bool AntiAddictionUIKit::InGame() { return State().inGame; }
int AntiAddictionUIKit::StartupCount() { return State().startups; }

}  // namespace NxaNative::Compliance
