/*
 * Sits between the game and the anti-addiction kit. Init registers the message handler, Startup
 * asks for a guest login, and the answer comes back through OnMessage, which records the login and
 * hands the result to the waiting callback. VerifyThenStart builds on that path to gate play, so
 * Init has to run before it for an answer to arrive.
 */
#include "services/compliance/TapSDKManager.h"

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "services/compliance/AntiAddictionUIKit.h"

namespace NxaNative::Compliance {

// The shared cell holds only a raw pointer back to this object, so it does not keep the manager
// alive.
TapSDKManager::TapSDKManager() : self(std::make_shared<TapSDKManager*>(this)) {}
TapSDKManager::~TapSDKManager() = default;

// A missing id is logged as info, a malformed one as a warning that names the key but not the
// value. Both return empty.
std::string TapSDKManager::ConfiguredClientID() {
    std::string id = engine::SettingsStore::Shared().GetString(kClientIDKey);
    if (id.empty()) {
        // Desktop and test builds have none; the stand-in kit answers without it.
        engine::Log::Info(
            "TapSDKManager: no anti-addiction client id in the setting \"{}\"; the kit starts without one",
            kClientIDKey);
        return {};
    }
    if (!AntiAddictionUIKit::IsValidClientID(id)) {
        engine::Log::Warning("TapSDKManager: settings key {} holds no client id of 18 letters and digits",
                             kClientIDKey);
        return {};
    }
    return id;
}

void TapSDKManager::Init(const std::string& clientID) {
    // The kit may call after the manager is gone; the weak pointer then fails to lock and the
    // message is dropped.
    std::weak_ptr<TapSDKManager*> weak = self;
    AntiAddictionUIKit::Init(
        clientID, true, true,
        [weak](const AntiAddictionMessage& data) {
            if (auto manager = weak.lock()) (*manager)->OnMessage(data);
        },
        &TapSDKManager::OnException);
}

void TapSDKManager::Startup(StartUpCallback callback) {
    // Stored before the kit is called, so an answer given from inside Startup still finds it. A
    // later Startup replaces a callback still waiting.
    onStartUpCallback = std::move(callback);
    AntiAddictionUIKit::Startup(false, "GUEST", "");
}

void TapSDKManager::OnMessage(const AntiAddictionMessage& data) {
    switch (data.code) {
        case AntiAddictionCodes::LoginSuccess:
            AntiAddictionUIKit::EnterGame();
            hasLogin = true;
            break;
        case AntiAddictionCodes::PeriodRestrict:
        case AntiAddictionCodes::DurationLimit:
        case AntiAddictionCodes::RealNameStop: break;
        // Other codes are no answer to the login, so the callback keeps waiting.
        default: return;
    }
    // Each start-up is answered once.
    StartUpCallback callback = std::move(onStartUpCallback);
    // A moved-from std::function has unspecified content, so it is emptied explicitly. Doing this
    // before the call lets the callback begin another Startup without losing its new callback.
    onStartUpCallback = nullptr;
    if (callback) callback(data.code == AntiAddictionCodes::LoginSuccess, data.extras);
}

void TapSDKManager::OnException(const std::string& text) { engine::Log::Warning(text); }

void TapSDKManager::Logout() { AntiAddictionUIKit::Logout(); }
void TapSDKManager::ReportEnterGame() { AntiAddictionUIKit::EnterGame(); }
void TapSDKManager::ReportLeaveGame() { AntiAddictionUIKit::LeaveGame(); }
int TapSDKManager::GetAgeRange() const { return AntiAddictionUIKit::CurrentUserAgeLimit(); }

void TapSDKManager::VerifyThenStart(std::function<void()> startGame,
                                    std::function<void(const std::string&)> showTopMessage) {
    if (hasLogin) {
        if (startGame) startGame();
        return;
    }
    Startup([startGame, showTopMessage](bool succeed, const MsgExtraParams& extras) {
        if (succeed) {
            if (showTopMessage) showTopMessage(kVerifiedText);
            if (startGame) startGame();
        } else if (showTopMessage) {
            showTopMessage(extras.description);
        }
    });
}

}  // namespace NxaNative::Compliance
