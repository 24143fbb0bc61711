/*
 * Connects requests that carry a callback to the SDK's static ZorHB hooks. A request stores its
 * callback in the member slot for its kind, and the hook set by Init calls it when the SDK
 * answers. Money and coin changes then also go to the subscribers. Init must come first, since it
 * sets the hooks, and a slot holds one callback, so requests of the same kind should not overlap.
 */
#include "services/ads/ZORGetHBManager.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "services/ads/PlayHourRule.h"
#include "services/ads/sdk/Loom.h"
#include "services/ads/sdk/ZorHB.h"

namespace NxaNative::Ads {

using ZOR::ZorHB;

void ZORGetHBManager::AddMoneyChangeCallback(MoneyChangeHandler callback) {
    if (callback) onAnyMoneyChanged.AddListener(std::move(callback));
}

void ZORGetHBManager::RemoveMoneyChangeCallback(const MoneyChangeHandler& callback) {
    onAnyMoneyChanged.RemoveListener(callback);
}

void ZORGetHBManager::AddCoinsChangeCallback(CoinsChangeHandler callback) {
    if (callback) onAnyCoinsChanged.AddListener(std::move(callback));
}

void ZORGetHBManager::RemoveCoinsChangeCallback(const CoinsChangeHandler& callback) {
    onAnyCoinsChanged.RemoveListener(callback);
}

void ZORGetHBManager::Init(bool allowWechatLogin) {
    // Only the first call counts, its allowWechatLogin included: Init(true) after Init(false) does
    // not add the login hooks.
    if (hasInited) return;
    startTimeStamp = engine::WallClock::NowMs();
    hasInited = true;
    ZOR::Loom::StartUp();
    ZorHB::Init();
    // The hooks capture this, so the manager must live as long as the SDK can call them.
    ZorHB::MoneyChanged = [this](double cur, double total, bool fromVideo) { OnMoneyChanged(cur, total, fromVideo); };
    ZorHB::NoMoneyCallback = [this] {
        // The slot is emptied before the callback runs, so a callback that starts another video
        // can fill it again without losing the new entry. The explicit nullptr is needed because a
        // moved-from std::function has an unspecified state. The other hooks that take a pending
        // callback work the same way.
        auto fail = std::move(onMoneyVideoPlayFail);
        onMoneyVideoPlayFail = nullptr;
        if (fail) fail();
    };
    // Success, skip and load error all answer the slot set by ShowVideoAd; only success reports
    // true.
    ZorHB::VideoForOthersSuccessCallback = [this] {
        if (onNormalVideoCallback) onNormalVideoCallback(true, RedpacketVideoErrorReason::None);
    };
    ZorHB::VideoForOthersSkipCallback = [this] {
        if (onNormalVideoCallback) onNormalVideoCallback(false, RedpacketVideoErrorReason::Skip);
    };
    ZorHB::VideoForOthersErrorCallback = [this] {
        if (onNormalVideoCallback) onNormalVideoCallback(false, RedpacketVideoErrorReason::ErrorLoad);
    };
    // The requester is answered first, then the subscribers hear the same four numbers.
    ZorHB::CoinsChanged = [this](int a, int b, int c, int d) {
        auto pending = std::move(onCoinsChanged);
        onCoinsChanged = nullptr;
        if (pending) pending(a, b, c, d);
        onAnyCoinsChanged.Invoke(a, b, c, d);
    };
    if (!allowWechatLogin) return;
    // Without these, login, withdrawal and task-state answers are not delivered.
    ZorHB::LoginSuccessCallBack = [this](const std::string& url, const std::string& name, int coins, int number) {
        auto pending = std::move(onWxLoginCallBack);
        onWxLoginCallBack = nullptr;
        if (pending) pending(true, url, name, coins, number);
    };
    ZorHB::LoginFailCallBack = [this] {
        auto pending = std::move(onWxLoginCallBack);
        onWxLoginCallBack = nullptr;
        if (pending) pending(false, std::string(), std::string(), 0, 0);
    };
    ZorHB::WxTxSuccessCallback = [this] {
        auto pending = std::move(onWxWithDrawCallBack);
        onWxWithDrawCallBack = nullptr;
        if (pending) pending(true);
    };
    // The callback carries only a bool, so the SDK's message goes to the log.
    ZorHB::WxTxFailCallback = [this](const std::string& msg) {
        auto pending = std::move(onWxWithDrawCallBack);
        onWxWithDrawCallBack = nullptr;
        if (pending) pending(false);
        engine::Log::Warning("提现失败***错误代码:{}", msg);
    };
    ZorHB::TxTaskStateCallback = [this](bool todayAlready, const std::string& array) {
        auto pending = std::move(onWdTaskStateCallBack);
        onWdTaskStateCallBack = nullptr;
        if (pending) pending(todayAlready, array);
    };
}

// fromVideo picks the slot, and the other one stays armed: a free red packet's answer does not use
// up a waiting video callback. Subscribers are told even when no request was pending.
void ZORGetHBManager::OnMoneyChanged(double cur, double total, bool fromVideo) {
    auto& slot = fromVideo ? onMoneyVideoCallback : onGetRedpacket;
    auto pending = std::move(slot);
    slot = nullptr;
    if (pending) pending(cur, total);
    onAnyMoneyChanged.Invoke(static_cast<float>(cur), static_cast<float>(total));
}

void ZORGetHBManager::SetupAds() { ZorHB::LoadAds(); }
void ZORGetHBManager::RequestPermissions() { ZorHB::RequestPermissions(); }
void ZORGetHBManager::ShowBanner() { ZorHB::ShowBanner(); }
void ZORGetHBManager::ShowSplash() { ZorHB::ShowSplash(); }
void ZORGetHBManager::ShowHbNativeAd(int dp) { ZorHB::ShowHbNativeAd(dp); }
void ZORGetHBManager::CloseHbNativeAd() { ZorHB::CloseHbNativeAd(); }
void ZORGetHBManager::ShowLevelNativeAd() { ZorHB::ShowLevelNativeAd(); }
void ZORGetHBManager::CloseLevelNativeAd() { ZorHB::CloseLevelNativeAd(); }
void ZORGetHBManager::ShowCardAd(RedpacketCardAdType type) { ZorHB::ShowCardAd(static_cast<int>(type)); }
void ZORGetHBManager::SendHbCloseMessage() { ZorHB::HbClose(); }
bool ZORGetHBManager::IsHbAvailable() { return ZorHB::IsHbAvailable(); }
float ZORGetHBManager::GetTotal() { return static_cast<float>(ZorHB::GetTotal()); }
int ZORGetHBManager::GetCoins() { return ZorHB::GetCoins(); }
int ZORGetHBManager::GetCoinsTotal() { return ZorHB::GetAmount(); }
std::string ZORGetHBManager::GetUid() { return ZorHB::GetUid(); }
void ZORGetHBManager::GetTaskRewardA() { ZorHB::GetTaskRewardA(); }

// Success and failure each hold a copy of the callback. OnMoneyChanged runs the first,
// NoMoneyCallback the second, which passes 0 as the total, so a caller must not take that as the
// balance. successLog is kept as a pointer and must outlive the request, as a literal does; null
// means no log line.
void ZORGetHBManager::ArmMoneyVideo(MoneyChangedDelegate callback, const char* successLog) {
    onMoneyVideoCallback = [callback, successLog](double cur, double total) {
        if (successLog) engine::Log::Info(successLog);
        if (callback) callback(true, static_cast<float>(cur), static_cast<float>(total));
    };
    onMoneyVideoPlayFail = [callback] {
        if (callback) callback(false, 0.0f, 0.0f);
    };
}

void ZORGetHBManager::ShowMoneyVideoAd(MoneyChangedDelegate callback, RedpacketVideoType type) {
    if (!callback) {
        engine::Log::Warning("ShowMoneyVideoAd without a callback");
        return;
    }
    // Armed before the SDK is asked to play, so even an immediate answer finds the callback.
    ArmMoneyVideo(std::move(callback), nullptr);
    if (type == RedpacketVideoType::GetMoneyDirect) ZorHB::PlayVideoAd();
    if (type == RedpacketVideoType::FromRedpacket) ZorHB::PlayHbVideoAd();
}

void ZORGetHBManager::PlayVideoAd(MoneyChangedDelegate callback, bool fromRedpacket) {
    ArmMoneyVideo(std::move(callback), "PlayVideoAd 回调成功");
    if (fromRedpacket) {
        ZorHB::PlayHbVideoAd();
    } else {
        ZorHB::PlayVideoAd();
    }
}

void ZORGetHBManager::ShowVideoAd(VideoCallback callback) {
    onNormalVideoCallback = std::move(callback);
    ZorHB::PlayVideoAdForOthers();
}

// The answer arrives through OnMoneyChanged with fromVideo false. The wrapper is stored even for
// an empty callback, so the success is still logged.
void ZORGetHBManager::GetRedpacket(MoneyChangedDelegate callback) {
    onGetRedpacket = [callback](double cur, double total) {
        engine::Log::Info("GetRedpacket 回调成功");
        if (callback) callback(true, static_cast<float>(cur), static_cast<float>(total));
    };
    ZorHB::GetHb(false);
}

// The SDK answers in a later frame, so arming after the call still catches the answer.
void ZORGetHBManager::GetTaskReward(int taskCode, int param, bool isDouble, CoinsChangedDelegate callback) {
    ZorHB::GetTaskReward(taskCode, param, isDouble);
    onCoinsChanged = std::move(callback);
}

void ZORGetHBManager::WxLogin(WxLoginCallback callback) {
    ZorHB::WxLogin();
    onWxLoginCallBack = std::move(callback);
}

void ZORGetHBManager::WxWithDraw(std::function<void(bool)> callback, int moneyFen, WxWithDrawType drawType) {
    // The enum's number is what the SDK receives: DailyOnce goes out as 4, OnlyOnce as 5.
    ZorHB::WxTx(moneyFen, static_cast<int>(drawType));
    onWxWithDrawCallBack = std::move(callback);
}

void ZORGetHBManager::GetWithDrawTaskState(WithDrawTaskStateCallback callback) {
    ZorHB::GetTxTaskState();
    // The SDK's bare array is wrapped before it is passed on, so the callback gets an object with
    // "datas".
    onWdTaskStateCallBack = [callback](bool todayAlready, const std::string& array) {
        if (callback) callback(todayAlready, WrapTaskState(array));
    };
}

std::string ZORGetHBManager::WrapTaskState(const std::string& taskJsonArrayStr) {
    // An SDK answering nothing still gives the economy a readable, empty list.
    const bool blank = taskJsonArrayStr.find_first_not_of(" \t\r\n") == std::string::npos;
    // Text that isn't blank goes in unchanged and is not checked: "[1,2]" becomes {"datas":[1,2]},
    // while an empty or whitespace-only answer becomes {"datas":[]}.
    return "{\"datas\":" + (blank ? std::string("[]") : taskJsonArrayStr) + "}";
}

bool ZORGetHBManager::GetYSdkSwitch() { return ZorHB::GetYsdkSwitch() != 0; }

// With the switch off, the hours read 0 and the stored count and start time stay untouched. If it
// is turned on later, the time since Init counts in full: two hours after Init, the first check
// reports 2.
bool ZORGetHBManager::CheckAntiAddiction(int& hasPlayTimeHour) {
    if (ZorHB::GetYsdkSwitch() == 0) {
        hasPlayTimeHour = 0;
        return false;
    }
    return PlayHourRule::Check(startTimeStamp, hasCheckAntiAddictionCount, hasPlayTimeHour);
}

}  // namespace NxaNative::Ads
