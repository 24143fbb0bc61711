#include "economy/windows/DailyBoardLogic.h"

#include <fmt/format.h>

#include "economy/manager/RedpacketManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "services/analytics/AnalyticsWrapper.h"

namespace NxaNative::RedPacket {
namespace {
constexpr std::array<const char*, 7> kNumerals = {"一", "二", "三", "四", "五", "六", "七"};
}

void DailyBoardLogic::Init() {
    if (playOpen) playOpen();
    Refresh();
    Analytics::AnalyticsWrapper::Instance().Report("meiriqiandao");
}

void DailyBoardLogic::Refresh() {
    const RedpacketData& d = RedpacketManager::redpacketData;
    for (int i = 0; i < static_cast<int>(days.size()); ++i) {
        days[i].text = std::string("第") + kNumerals[i] + "天";
        days[i].signShown = i < d.dailyDay;
    }
    signButtonText = d.hasDailySigned ? "已签到" : "点击签到";
    signPulse = !d.hasDailySigned;
    signButtonInteractable = !d.hasDailySigned;
    signEffect = d.hasDailySigned;
    signAmountText = fmt::format("当前已累计签到{}天", d.dailyDay);
}

void DailyBoardLogic::SignDay() {
    RedpacketManager& manager = RedpacketManager::Instance();
    if (!manager.CanDailySign()) return;
    std::weak_ptr<DailyBoardLogic*> board = self_;
    manager.ShowMoneyVideo(
        [board](bool succeed) {
            if (!succeed) return;
            // The watched video signs in even if the board has gone meanwhile.
            RedpacketManager::Instance().SignDaily();
            if (auto alive = board.lock()) (*alive)->Refresh();
        },
        nullptr, false);
}

void DailyBoardLogic::OnButtonDown(const std::string& type) {
    if (type == "sign") {
        Analytics::AnalyticsWrapper::Instance().Report("qiandao");
        SignDay();
    } else if (type == "close") {
        NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::OnWindowClose);
        if (playClose) playClose();
    }
}

}  // namespace NxaNative::RedPacket
