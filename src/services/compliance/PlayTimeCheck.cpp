/*
 * Asks the reward service whether a play-time notice is due and, if so, wraps the hour count it
 * fills in with the fixed title and formatted text; otherwise the result is empty.
 */
#include "services/compliance/PlayTimeCheck.h"

#include <fmt/format.h>

#include "services/ads/IRPAdManager.h"
#include "services/ads/RPAdManagerWrapper.h"

namespace NxaNative::Compliance {

std::optional<PlayTimeNotice> PlayTimeCheck::Check() { return Check(Ads::RPAdManagerWrapper::Instance()); }

std::optional<PlayTimeNotice> PlayTimeCheck::Check(Ads::IRPAdManager& service) {
    int hours = 0;
    if (!service.CheckAntiAddiction(hours)) return std::nullopt;
    return PlayTimeNotice{hours, kTitle, TextFor(hours)};
}

std::string PlayTimeCheck::TextFor(int hours) {
    return fmt::format("您已连续在线超过{}个小时\n请合理安排游戏时间，享受健康生活。", hours);
}

}  // namespace NxaNative::Compliance
