#include "economy/windows/QuestBoardLogic.h"

#include <fmt/format.h>

#include "economy/data/RedpacketConfig.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardWindows.h"
#include "engine/core/Log.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "services/analytics/AnalyticsWrapper.h"

namespace NxaNative::RedPacket {
namespace {
constexpr int kSignInQuest = 3;
constexpr int kWithdrawQuest = 4;

void RaiseRefresh() { NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::OnQuestRefresh); }
}  // namespace

void QuestBoardLogic::Init() {
    if (playOpen) playOpen();
    Refresh();
    Analytics::AnalyticsWrapper::Instance().Report("renwu");
}

void QuestBoardLogic::Refresh() {
    const RedpacketManager& manager = RedpacketManager::Instance();
    const RedpacketData& d = RedpacketManager::redpacketData;
    const int n = static_cast<int>(d.questStep.size());
    if (static_cast<int>(cells.size()) < n) cells.resize(n);

    const std::vector<int> targets = manager.GetQuestTotalList();
    const std::vector<int> values = manager.GetQuestValueList();
    const auto& quests = RedpacketConfig::Quests;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        Cell& cell = cells[i];
        cell.shown = i < n && i < static_cast<int>(quests.size()) && quests[i].enableQuest;
        if (!cell.shown) continue;
        const QuestData& quest = quests[i];
        const int target = targets[i];
        const int value = values[i];
        const bool stepsLeft = d.questStep[i] < quest.StepCount();
        cell.title = quest.Title(target);
        cell.progress = fmt::format("{}/{}", value, target);
        cell.reward = quest.rewardString;
        cell.fill = target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1.0f;
        cell.claimable = value >= target && stepsLeft;
        cell.buttonFrame = cell.claimable ? 1 : 0;
        cell.buttonText = value < target ? "去完成" : (stepsLeft ? "领取" : "已完成");
        cell.pulse = cell.claimable;
    }
    RaiseRefresh();
}

void QuestBoardLogic::OnTouchCell(int index) {
    IRewardWindows& windows = RewardWindows::Instance();
    RedpacketManager& manager = RedpacketManager::Instance();
    windows.PlaySound("click");
    const std::vector<int> targets = manager.GetQuestTotalList();
    const std::vector<int> values = manager.GetQuestValueList();
    if (index < 0 || index >= static_cast<int>(targets.size()) || index >= static_cast<int>(values.size())) {
        engine::Log::Warning("no quest cell {}", index);
        return;
    }

    if (values[index] < targets[index]) {
        windows.PlaySound("click");
        Close();
        if (index == kWithdrawQuest) manager.ShowWithdraw(nullptr);
        if (index == kSignInQuest) manager.ShowDailyBoard();
    } else if (manager.IsCompleteQuest(index)) {
        return;
    } else {
        Analytics::AnalyticsWrapper::Instance().Report("lingqu");
        std::weak_ptr<QuestBoardLogic*> board = self_;
        manager.ShowMoneyVideo(
            [board, index](bool succeed) {
                if (!succeed) return;
                if (!RedpacketManager::Instance().CompleteQuest(index)) {
                    engine::Log::Info("已经无法领取奖励了");
                    return;
                }
                if (auto alive = board.lock()) (*alive)->Refresh();
            },
            nullptr, false);
    }
    RaiseRefresh();
    manager.SaveData();
}

void QuestBoardLogic::Close() {
    if (playClose) playClose();
}

void QuestBoardLogic::OnButtonDown(const std::string& type) {
    if (type == "close") Close();
}

void QuestBoardLogic::OnDisable() { RedpacketManager::Instance().SaveData(); }

}  // namespace NxaNative::RedPacket
