/*
 * Answers reward requests from memory, inside the call that makes them. A grant takes its size
 * from the cash total before it, raises that total, then tells the requester and after it the
 * subscribers. The play-hour check hands its start time and last reported hour to PlayHourRule,
 * which updates them in place.
 */
#include "services/ads/BaseRPAdManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "foundation/random/PlatformRandom.h"
#include "services/ads/PlayHourRule.h"

namespace NxaNative::Ads {
namespace {

// Equal to kSmallGrantsFrom, so one first grant from an empty total already leads to the small
// random grants.
constexpr float kFirstGrant = 66.0f;
constexpr float kSmallGrantsFrom = 66.0f;
constexpr float kTinyGrantsFrom = 90.0f;
constexpr float kTinyGrant = 0.01f;
constexpr float kSmallGrantMin = 0.1f;
constexpr float kSmallGrantMax = 1.0f;
constexpr float kTaskRewardA = 0.1f;

}  // namespace

// Follows the platform generator's start, so a replay draws the same grants; derived from it
// rather than drawn, so that making the service changes no other draw.
BaseRPAdManager::BaseRPAdManager() : random(NxaUtils::PlatformRandom::StartSeed() ^ 0x9E3779B9u) {}

void BaseRPAdManager::AddMoneyChangeCallback(MoneyChangeHandler callback) {
    if (callback) onAnyMoneyChanged.AddListener(std::move(callback));
}

void BaseRPAdManager::RemoveMoneyChangeCallback(const MoneyChangeHandler& callback) {
    onAnyMoneyChanged.RemoveListener(callback);
}

// Hours count from here. Left at zero, the start would be set by PlayHourRule at the first check
// instead.
void BaseRPAdManager::Init(bool) { startTimeStamp = engine::WallClock::NowMs(); }

void BaseRPAdManager::SetupAds() { engine::Log::Info("设置广告成功"); }

// The highest threshold is tested first, or totals from 90 would take the small-grant branch. From
// 0 the grant is 66; at 66 it is a draw from 0.1 to 1.0; at 90 it is 0.01.
float BaseRPAdManager::NextGrant() {
    if (money >= kTinyGrantsFrom) return kTinyGrant;
    if (money >= kSmallGrantsFrom) {
        // Both ends may come out.
        std::uniform_real_distribution<float> amount(kSmallGrantMin, std::nextafter(kSmallGrantMax, 2.0f));
        // The distribution's bound lies one float step above 1.0, so the cap keeps a draw from
        // passing the maximum.
        return std::fmin(amount(random), kSmallGrantMax);
    }
    return kFirstGrant;
}

void BaseRPAdManager::Grant(const MoneyChangedDelegate& callback) {
    const float amount = NextGrant();
    // Raised before the callbacks, so one that reads GetTotal sees the new total.
    money += amount;
    if (callback) callback(true, amount, money);
    onAnyMoneyChanged.Invoke(amount, money);
}

void BaseRPAdManager::PlayVideoAd(MoneyChangedDelegate callback, bool) { Grant(callback); }

void BaseRPAdManager::GetRedpacket(MoneyChangedDelegate callback) { Grant(callback); }

void BaseRPAdManager::ShowMoneyVideoAd(MoneyChangedDelegate callback, RedpacketVideoType) {
    if (!callback) {
        engine::Log::Warning("ShowMoneyVideoAd without a callback");
        return;
    }
    // Credits nothing: the caller hears an amount of 0 with the unchanged total, and subscribers
    // are not told.
    callback(true, 0.0f, money);
}

void BaseRPAdManager::ShowVideoAd(VideoCallback callback) {
    if (callback) callback(true, RedpacketVideoErrorReason::None);
}

// 100,000 coins count as one: 260,000 would give 2.6, rounded to 3.
int BaseRPAdManager::GetCoinsTotal() { return static_cast<int>(std::nearbyint(coins * 0.00001)); }

std::string BaseRPAdManager::GetUid() { return "ID_TEST:12315615616"; }

void BaseRPAdManager::GetTaskRewardA() {
    money += kTaskRewardA;
    onAnyMoneyChanged.Invoke(kTaskRewardA, money);
}

void BaseRPAdManager::GetTaskReward(int, int, bool, CoinsChangedDelegate callback) {
    if (callback) callback(1, 1, 100, 1000);
}

void BaseRPAdManager::ShowCardAd(RedpacketCardAdType type) { engine::Log::Info("ShowCardAd{}", EnumName(type)); }

void BaseRPAdManager::WxLogin(WxLoginCallback callback) {
    if (callback) callback(false, "测试用户", "12", 0, 5);
}

void BaseRPAdManager::WxWithDraw(std::function<void(bool)> callback, int, WxWithDrawType) {
    if (callback) callback(true);
}

void BaseRPAdManager::GetWithDrawTaskState(WithDrawTaskStateCallback callback) {
    if (callback) callback(false, std::string());
}

bool BaseRPAdManager::CheckAntiAddiction(int& hasPlayTimeHour) {
    return PlayHourRule::Check(startTimeStamp, hasCheckAntiAddictionCount, hasPlayTimeHour);
}

}  // namespace NxaNative::Ads
