/*
 * Turns reward requests into SDK calls whose answers come back later through callbacks set on
 * ZorHB. A request stores its callback, makes the SDK call and then starts a watch on its slot,
 * which gives the failure answer if the call failed or no answer came in time. The count in armed
 * tells a watch whether its request is still the current one. Money and coin answers go to the
 * waiting requester first and then to the subscribers. Init has to run first, since it installs
 * the callbacks that deliver the answers.
 */
#include "services/ads/ZORGetHBManager.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "services/ads/PlayHourRule.h"
#include "services/ads/sdk/Loom.h"
#include "services/ads/sdk/ZorHB.h"

namespace NxaNative::Ads {

using ZOR::Loom;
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
    // The first call decides: a later one neither restarts the play-time count nor adds the login
    // callbacks that an earlier false left out.
    if (hasInited) return;
    startTimeStamp = engine::WallClock::NowMs();
    hasInited = true;
    ZOR::Loom::StartUp();
    ZorHB::Init();
    // The callbacks set on ZorHB capture this, so they must not run once this object is gone.
    ZorHB::MoneyChanged = [this](double cur, double total, bool fromVideo) { OnMoneyChanged(cur, total, fromVideo); };
    ZorHB::NoMoneyCallback = [this] {
        Answered(kMoneyVideo);
        // Success and failure callbacks form a pair, and both are emptied before the failure runs.
        // A caller that starts another video from inside its failure answer then keeps the new
        // pair.
        auto fail = std::move(onMoneyVideoPlayFail);
        onMoneyVideoPlayFail = nullptr;
        onMoneyVideoCallback = nullptr;
        if (fail) fail();
    };
    ZorHB::VideoForOthersSuccessCallback = [this] {
        Answered(kVideo);
        if (onNormalVideoCallback) onNormalVideoCallback(true, RedpacketVideoErrorReason::None);
    };
    ZorHB::VideoForOthersSkipCallback = [this] {
        Answered(kVideo);
        if (onNormalVideoCallback) onNormalVideoCallback(false, RedpacketVideoErrorReason::Skip);
    };
    ZorHB::VideoForOthersErrorCallback = [this] {
        Answered(kVideo);
        if (onNormalVideoCallback) onNormalVideoCallback(false, RedpacketVideoErrorReason::ErrorLoad);
    };
    // Subscribers hear of each coin change, even when no request is waiting or its watch has
    // already dropped it.
    ZorHB::CoinsChanged = [this](int a, int b, int c, int d) {
        Answered(kCoins);
        auto pending = std::move(onCoinsChanged);
        onCoinsChanged = nullptr;
        if (pending) pending(a, b, c, d);
        onAnyCoinsChanged.Invoke(a, b, c, d);
    };
    if (!allowWechatLogin) return;
    // Without these, login, withdrawal and task-state answers are not delivered.
    ZorHB::LoginSuccessCallBack = [this](const std::string& url, const std::string& name, int coins, int number) {
        Answered(kLogin);
        auto pending = std::move(onWxLoginCallBack);
        onWxLoginCallBack = nullptr;
        if (pending) pending(true, url, name, coins, number);
    };
    ZorHB::LoginFailCallBack = [this] {
        Answered(kLogin);
        auto pending = std::move(onWxLoginCallBack);
        onWxLoginCallBack = nullptr;
        if (pending) pending(false, std::string(), std::string(), 0, 0);
    };
    ZorHB::WxTxSuccessCallback = [this] {
        Answered(kWithdraw);
        auto pending = std::move(onWxWithDrawCallBack);
        onWxWithDrawCallBack = nullptr;
        if (pending) pending(true);
    };
    ZorHB::WxTxFailCallback = [this](const std::string& msg) {
        Answered(kWithdraw);
        auto pending = std::move(onWxWithDrawCallBack);
        onWxWithDrawCallBack = nullptr;
        if (pending) pending(false);
        engine::Log::Warning("提现失败***错误代码:{}", msg);
    };
    ZorHB::TxTaskStateCallback = [this](bool todayAlready, const std::string& array) {
        Answered(kTaskState);
        auto pending = std::move(onWdTaskStateCallBack);
        onWdTaskStateCallBack = nullptr;
        if (pending) pending(todayAlready, array);
    };
}

// Routes a credit by its source: fromVideo picks the money video slot, otherwise the red packet
// slot. One request of each kind can therefore wait at the same time without taking the other's
// answer.
void ZORGetHBManager::OnMoneyChanged(double cur, double total, bool fromVideo) {
    Answered(fromVideo ? kMoneyVideo : kRedpacket);
    // Stored before the callbacks run, so a GetTotal made from one of them falls back to this
    // total if its SDK read fails.
    lastTotal = static_cast<float>(total);
    auto& slot = fromVideo ? onMoneyVideoCallback : onGetRedpacket;
    // Taken out and cleared before the call, because the callback may make a new request that
    // fills the same slot. The explicit null is needed since a moved-from std::function has no
    // guaranteed state.
    auto pending = std::move(slot);
    slot = nullptr;
    // The unused failure half goes too, so a request that succeeded cannot also be told it failed.
    if (fromVideo) onMoneyVideoPlayFail = nullptr;
    if (!fromVideo) onGetRedpacketFail = nullptr;
    if (pending) pending(cur, total);
    // Runs without a waiting requester as well: a credit that arrives after the watch gave its
    // failure answer still reaches the subscribers.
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
std::optional<float> ZORGetHBManager::ReadTotal() {
    const double total = ZorHB::GetTotal();
    // Asked directly after GetTotal, since it speaks of the last SDK call; another ZorHB call in
    // between could hide the failure.
    if (ZorHB::LastCallFailed()) {
        engine::Log::Warning("SDK getTotalMoney failed; the last total it gave ({}) stands",
                             lastTotal ? fmt::format("{:.2f}", *lastTotal) : std::string("none yet"));
        return std::nullopt;
    }
    lastTotal = static_cast<float>(total);
    return lastTotal;
}

float ZORGetHBManager::GetTotal() { return ReadTotal().value_or(lastTotal.value_or(0.0f)); }
int ZORGetHBManager::GetCoins() { return ZorHB::GetCoins(); }
int ZORGetHBManager::GetCoinsTotal() { return ZorHB::GetAmount(); }
std::string ZORGetHBManager::GetUid() { return ZorHB::GetUid(); }
void ZORGetHBManager::GetTaskRewardA() { ZorHB::GetTaskRewardA(); }

// Stores the success and failure answers for one money video, both ending in the same caller
// callback. successLog is kept as a bare pointer and read when the answer comes, so it must
// outlive the request; a string literal does.
void ZORGetHBManager::ArmMoneyVideo(MoneyChangedDelegate callback, const char* successLog) {
    onMoneyVideoCallback = [callback, successLog](double cur, double total) {
        if (successLog) engine::Log::Info(successLog);
        if (callback) callback(true, static_cast<float>(cur), static_cast<float>(total));
    };
    onMoneyVideoPlayFail = [callback] {
        if (callback) callback(false, 0.0f, 0.0f);
    };
}

void ZORGetHBManager::WatchMoneyVideo(const char* call) {
    // Does the same clean-up as NoMoneyCallback, but without Answered, as the watch has already
    // moved the slot's count on.
    Watch(kMoneyVideo, call, kVideoSeconds, [this] {
        auto fail = std::move(onMoneyVideoPlayFail);
        onMoneyVideoPlayFail = nullptr;
        onMoneyVideoCallback = nullptr;
        if (fail) fail();
    });
}

// Gives a request its failure answer when the SDK does not settle it. Must directly follow the SDK
// call, because it reads LastCallFailed. Each watch takes the slot's next number: if the count was
// 4, this one holds 5, and a newer request makes it 6, after which the older watch does nothing.
// The fail action has to clear the slot's stored callbacks itself where they should not stay.
void ZORGetHBManager::Watch(Slot slot, const char* call, double seconds, std::function<void()> fail) {
    struct Pending {
        Slot slot;
        std::uint64_t mine;
        const char* call;
        double seconds;
        std::chrono::steady_clock::time_point wallStart;
        std::function<void()> fail;
    };
    auto pending = std::make_shared<Pending>(
        Pending{slot, ++armed[slot], call, seconds, std::chrono::steady_clock::now(), std::move(fail)});
    auto give = [this, pending](const char* why) {
        if (armed[pending->slot] != pending->mine) return;
        // Moved on before fail runs, so this watch cannot fire twice and a request made inside
        // fail gets a fresh number.
        ++armed[pending->slot];
        engine::Log::Warning("SDK {} {}; the caller gets its failure answer", pending->call, why);
        pending->fail();
    };
    if (ZorHB::LastCallFailed()) {
        // Queued so that the failure does not reach the caller while it is still inside its
        // request. The number is checked again when the action runs.
        Loom::QueueOnMainThread([give] { give("failed"); });
        return;
    }
    // Game time counts a paused or fast game, wall time an SDK that answers on its own clock.
    auto expire = std::make_shared<std::function<void(double)>>();
    // The queued action owns the function, which only knows itself weakly: no cycle.
    *expire = [this, pending, give, weak = std::weak_ptr(expire)](double delay) {
        // The lock finds a live function both times: Watch holds it during the first call, and the
        // running action holds it through again when it queues the next wait.
        Loom::QueueOnMainThread(
            [this, pending, give, again = weak.lock()] {
                if (armed[pending->slot] != pending->mine) return;
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - pending->wallStart).count();
                // The delay can run out early on the wall clock when the game runs fast. If 20 of
                // 60 seconds have really passed, the check is queued again for the remaining 40.
                if (wall < pending->seconds) {
                    (*again)(pending->seconds - wall);
                    return;
                }
                // The formatted text lives only until give returns, so give must use the pointer
                // at once and not keep it.
                give(fmt::format("did not answer within {} s", pending->seconds).c_str());
            },
            static_cast<float>(delay));
    };
    (*expire)(seconds);
}

void ZORGetHBManager::ShowMoneyVideoAd(MoneyChangedDelegate callback, RedpacketVideoType type) {
    // Returns before anything is armed, so a money video already waiting keeps its callbacks.
    if (!callback) {
        engine::Log::Warning("ShowMoneyVideoAd without a callback");
        return;
    }
    ArmMoneyVideo(std::move(callback), nullptr);
    if (type == RedpacketVideoType::GetMoneyDirect) ZorHB::PlayVideoAd();
    if (type == RedpacketVideoType::FromRedpacket) ZorHB::PlayHbVideoAd();
    WatchMoneyVideo("playVideoAd");
}

// Unlike ShowMoneyVideoAd, this plays the video without a callback too; the credit then reaches
// just the subscribers.
void ZORGetHBManager::PlayVideoAd(MoneyChangedDelegate callback, bool fromRedpacket) {
    ArmMoneyVideo(std::move(callback), "PlayVideoAd 回调成功");
    if (fromRedpacket) {
        ZorHB::PlayHbVideoAd();
    } else {
        ZorHB::PlayVideoAd();
    }
    WatchMoneyVideo("playVideoAd");
}

void ZORGetHBManager::ShowVideoAd(VideoCallback callback) {
    onNormalVideoCallback = std::move(callback);
    ZorHB::PlayVideoAdForOthers();
    // A failed call or a missing answer is reported as ErrorLoad, the same reason as the SDK's own
    // load error.
    Watch(kVideo, "playVideoAdForCoins", kVideoSeconds, [this] {
        if (onNormalVideoCallback) onNormalVideoCallback(false, RedpacketVideoErrorReason::ErrorLoad);
    });
}

// Success arrives through OnMoneyChanged with fromVideo false. No SDK callback set in Init reports
// a failed red packet, so the failure answer comes from the watch alone.
void ZORGetHBManager::GetRedpacket(MoneyChangedDelegate callback) {
    onGetRedpacket = [callback](double cur, double total) {
        engine::Log::Info("GetRedpacket 回调成功");
        if (callback) callback(true, static_cast<float>(cur), static_cast<float>(total));
    };
    onGetRedpacketFail = [callback] {
        if (callback) callback(false, 0.0f, 0.0f);
    };
    ZorHB::GetHb(false);
    Watch(kRedpacket, "getHb", kAnswerSeconds, [this] {
        onGetRedpacket = nullptr;
        auto fail = std::move(onGetRedpacketFail);
        onGetRedpacketFail = nullptr;
        if (fail) fail();
    });
}

// Armed before the call: a failed call is answered from its watch, in a later frame.
void ZORGetHBManager::GetTaskReward(int taskCode, int param, bool isDouble, CoinsChangedDelegate callback) {
    onCoinsChanged = std::move(callback);
    ZorHB::GetTaskReward(taskCode, param, isDouble);
    // The coins answer has no failure form: the request is dropped.
    Watch(kCoins, "getTaskReward", kAnswerSeconds, [this] { onCoinsChanged = nullptr; });
}

// After Init(false) the login callbacks are not set, so the caller gets its failure from the
// watch. Withdrawal and task state depend on Init(true) in the same way.
void ZORGetHBManager::WxLogin(WxLoginCallback callback) {
    onWxLoginCallBack = std::move(callback);
    ZorHB::WxLogin();
    Watch(kLogin, "login", kAnswerSeconds, [this] {
        auto pending = std::move(onWxLoginCallBack);
        onWxLoginCallBack = nullptr;
        if (pending) pending(false, std::string(), std::string(), 0, 0);
    });
}

void ZORGetHBManager::WxWithDraw(std::function<void(bool)> callback, int moneyFen, WxWithDrawType drawType) {
    onWxWithDrawCallBack = std::move(callback);
    // The draw type goes out as its number, 4 for DailyOnce and 5 for OnlyOnce.
    ZorHB::WxTx(moneyFen, static_cast<int>(drawType));
    Watch(kWithdraw, "wxtx", kAnswerSeconds, [this] {
        auto pending = std::move(onWxWithDrawCallBack);
        onWxWithDrawCallBack = nullptr;
        if (pending) pending(false);
    });
}

void ZORGetHBManager::GetWithDrawTaskState(WithDrawTaskStateCallback callback) {
    onWdTaskStateCallBack = [callback](bool todayAlready, const std::string& array) {
        if (callback) callback(todayAlready, WrapTaskState(array));
    };
    ZorHB::GetTxTaskState();
    // No text, as the local service answers: the stored task list stays.
    Watch(kTaskState, "getTxTaskState", kAnswerSeconds, [this, callback] {
        // The stored wrapper is dropped first; the caller's own callback was captured apart, so it
        // can still be answered.
        onWdTaskStateCallBack = nullptr;
        if (callback) callback(false, std::string());
    });
}

std::string ZORGetHBManager::WrapTaskState(const std::string& taskJsonArrayStr) {
    // An SDK answering nothing still gives the economy a readable, empty list.
    const bool blank = taskJsonArrayStr.find_first_not_of(" \t\r\n") == std::string::npos;
    // The text is wrapped without being parsed: [1,2] becomes {"datas":[1,2]} and a blank answer
    // becomes {"datas":[]}. An answer that is not valid JSON stays invalid.
    return "{\"datas\":" + (blank ? std::string("[]") : taskJsonArrayStr) + "}";
}

bool ZORGetHBManager::GetYSdkSwitch() { return ZorHB::GetYsdkSwitch() != 0; }

bool ZORGetHBManager::CheckAntiAddiction(int& hasPlayTimeHour) {
    // While the switch is off the hour state is left alone, so time since Init still counts once
    // it is on. Switched on two hours after Init, the first check reports 2 and returns true.
    if (ZorHB::GetYsdkSwitch() == 0) {
        hasPlayTimeHour = 0;
        return false;
    }
    return PlayHourRule::Check(startTimeStamp, hasCheckAntiAddictionCount, hasPlayTimeHour);
}

}  // namespace NxaNative::Ads
