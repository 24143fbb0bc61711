#pragma once

#include <string>
#include <vector>

#include "economy/data/QuestData.h"

namespace NxaNative::RedPacket {

// The economy's fixed limits, the quest table and the two document links.
class RedpacketConfig {
public:
    // The rapid-tap red packet hides once the money total reaches this.
    static inline float ClickOnStraightMax = 99.0f;
    // Free lottery spins per day; the daily reset refills rollAmount to it.
    static inline int RollAmountMax = 10;
    // The withdrawal threshold in yuan, also the lottery's cash goal.
    static constexpr int TotalMoneyMax = 100;
    // The first-red-packet start applies up to this total; the red packet window's close cross
    // appears only above it.
    static constexpr float MoneyFirstCheck = 20.0f;

    static inline const std::vector<QuestData> Quests = {
        QuestData(0, true, {5, 10, 15, 30, 45, 60}, "累计在线{x}分钟", "奖励:现金红包", true),
        QuestData(1, true, {5, 10, 15, 20, 25, 30}, "累计通关{x}关", "奖励:现金红包", true),
        QuestData(2, true, {3, 6, 9, 12, 15, 18}, "累积打开{x}个红包", "奖励:现金红包", true),
        QuestData(3, true, {1}, "进行签到{x}次", "奖励:现金红包", true),
        QuestData(4, true, {1, 2}, "提现功能申请提现{x}次", "奖励:现金红包", true),
        QuestData(5, true, {1, 2, 3, 4, 5, 6}, "累计购买道具{x}次", "奖励:现金红包", false),
    };

    // The document links live in the settings store so a release can point them elsewhere
    // without a rebuild; until one is stored the placeholders below are used.
    static constexpr const char* kPrivacyPolicyKey = "url_privacy_policy";
    static constexpr const char* kUserAgreementKey = "url_user_agreement";
    static constexpr const char* kDefaultPrivacyPolicy = "https://example.com/pairpath/privacy-policy";
    static constexpr const char* kDefaultUserAgreement = "https://example.com/pairpath/user-agreement";

    static std::string URL_Privacy_Policy();
    static std::string URL_User_Agreement();
};

}  // namespace NxaNative::RedPacket
