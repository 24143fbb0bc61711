#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/singleton/Singleton.h"
#include "services/compliance/MsgExtraParams.h"

namespace NxaNative::Compliance {

// Starts the anti-addiction kit, logs the player in as a guest before the first game of a run
// and reports the kit's answer.
class TapSDKManager : public NxaUtils::Singleton<TapSDKManager> {
public:
    using StartUpCallback = std::function<void(bool succeed, const MsgExtraParams& extras)>;

    // Settings key of the publisher's client identifier (18 letters and digits).
    static constexpr const char* kClientIDKey = "tap_client_id";
    static constexpr const char* kVerifiedText = "认证成功";

    TapSDKManager();
    ~TapSDKManager();
    TapSDKManager(const TapSDKManager&) = delete;
    TapSDKManager& operator=(const TapSDKManager&) = delete;

    // The identifier in the settings; empty (and a warning) when it is missing or malformed.
    static std::string ConfiguredClientID();

    void Init(const std::string& clientID);
    // Guest start-up; callback hears the answer once.
    void Startup(StartUpCallback callback);
    void Logout();
    void ReportEnterGame();
    void ReportLeaveGame();
    int GetAgeRange() const;

    // The kit reported a successful login this run.
    bool HasLogin() const { return hasLogin; }

    // The start button's check: plays at once once logged in; otherwise asks the kit and then
    // either tells "认证成功" and plays, or tells the kit's description and stays.
    void VerifyThenStart(std::function<void()> startGame, std::function<void(const std::string&)> showTopMessage);

private:
    void OnMessage(const AntiAddictionMessage& data);
    static void OnException(const std::string& text);

    StartUpCallback onStartUpCallback;
    bool hasLogin = false;
    // Kit callbacks reach this object only while it lives.
    std::shared_ptr<TapSDKManager*> self;
};

}  // namespace NxaNative::Compliance
