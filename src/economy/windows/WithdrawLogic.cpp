#include "economy/windows/WithdrawLogic.h"

#include <fmt/format.h>

#include "economy/data/RedpacketConfig.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardService.h"
#include "economy/manager/RewardWindows.h"
#include "economy/windows/WindowClosing.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/platform/Platform.h"
#include "services/analytics/AnalyticsWrapper.h"

namespace NxaNative::RedPacket {

void WithdrawLogic::Init(std::function<void()> closeCallback) {
    onWindowClose = std::move(closeCallback);
    idText = "ID:" + RewardService::Instance().GetUid();
    moneyText = fmt::format("{:.2f}", RedpacketManager::redpacketData.money);
    if (playOpen) playOpen();
    Analytics::AnalyticsWrapper::Instance().Report("tixian");
}

void WithdrawLogic::OnButtonDown(const std::string& type) {
    IRewardWindows& windows = RewardWindows::Instance();
    if (type == "agreement") {
        engine::Platform::Current().OpenURL(RedpacketConfig::URL_User_Agreement());
    } else if (type == "privacy") {
        engine::Platform::Current().OpenURL(RedpacketConfig::URL_Privacy_Policy());
    } else if (type == "close") {
        Close();
    } else if (type == "record") {
        windows.ShowTopMessage("暂无提现记录");
    } else if (type == "withdraw") {
        if (userRuleToggle) {
            // A request the player made counts for the day's quest, whatever the answer.
            auto& record = RedpacketManager::redpacketData;
            record.todayRequestWithdraw = engine::SaturatingAdd(record.todayRequestWithdraw, 1);
            RedpacketManager::Instance().SaveData();
        }
        windows.ShowTopMessage(userRuleToggle ? "账户余额不足，提现失败" : "请阅读并同意用户协议，才能提现");
    }
}

void WithdrawLogic::Close() { WindowClosing::Run(playClose, onWindowClose); }

}  // namespace NxaNative::RedPacket
