#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/events/GlobalDelegate.h"

namespace NxaNative::Ads {

enum class RedpacketCardAdType : std::int32_t {
    Redpacket = 0,  // under the red packet window
    Other = 1,      // under the money window
    FirstGame = 2,  // when the player starts from the loader
};

enum class RedpacketVideoType : std::int32_t {
    FromRedpacket = 0,   // the video opens a red packet
    GetMoneyDirect = 1,  // cash without a red packet
    GetFromVideo = 2,
};

enum class RedpacketVideoErrorReason : std::int32_t {
    None = 0,
    Skip = 1,       // the player skipped the video
    ErrorLoad = 2,  // no ad could be loaded
};

enum class WxWithDrawType : std::int32_t {
    DailyOnce = 4,
    OnlyOnce = 5,
};

std::string_view EnumName(RedpacketCardAdType type);
std::string_view EnumName(RedpacketVideoType type);
std::string_view EnumName(RedpacketVideoErrorReason reason);
std::string_view EnumName(WxWithDrawType type);

// (succeed, amount just credited, new total), yuan.
using MoneyChangedDelegate = std::function<void(bool succeed, float current, float total)>;
// The economy reads only totalCoins.
using CoinsChangedDelegate = std::function<void(int curCoinsn, int curMoney, int totalCoins, int curTotal)>;
// Subscribers of every money change: (amount of the change, new total), yuan. A subscriber is
// identified by its (receiver, member), so the same pair removes it again.
using MoneyChangeHandler = NxaEvents::GlobalDelegate<float, float>;
// Subscribers of every coin change, in the order of CoinsChangedDelegate.
using CoinsChangeHandler = NxaEvents::GlobalDelegate<int, int, int, int>;
using VideoCallback = std::function<void(bool watched, RedpacketVideoErrorReason reason)>;
using WithDrawTaskStateCallback = std::function<void(bool todayAlready, const std::string& json)>;
using WxLoginCallback =
    std::function<void(bool success, const std::string& url, const std::string& username, int coins, int number)>;

}  // namespace NxaNative::Ads
