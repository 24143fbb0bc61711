/*
 * Routes the windows' economy calls to one of two places: an installed backend, or
 * RedpacketManager with its static record. SetBackend works out the flag that the routed calls
 * test first. While the flag is set, a function the backend lacks yields false, zero or no action
 * instead of falling through to the real economy. The daily popup flag and ClickOnStraightMax
 * bypass the backend altogether.
 */
#include "ui/UIEconomy.h"

#include "economy/data/RedpacketConfig.h"
#include "economy/manager/RedpacketManager.h"
#include "economy/manager/RewardWindows.h"
#include "engine/core/SaturatingAdd.h"

using NxaNative::RedPacket::RedpacketManager;
using NxaNative::RedPacket::RewardWindows;

namespace {

// Built on first use, so a SetBackend call from another file's static initialiser still finds a
// constructed object.
UIEconomy::Backend& Installed() {
    static UIEconomy::Backend backend;
    return backend;
}
bool installed = false;

NxaNative::RedPacket::RedpacketData& Record() { return RedpacketManager::redpacketData; }

}  // namespace

void UIEconomy::SetBackend(Backend backend) {
    const Backend& b = backend;
    // Tested before the move below, because a moved-from std::function has no specified content.
    // One function is enough to divert all routed calls: a backend with only money set makes
    // RedpacketCount return 0. A new Backend member has to be added to this list as well.
    installed = b.canDailySign || b.checkQuestTips || b.redpacketCount || b.setRedpacketCount || b.rollAmount ||
                b.money || b.hasGetFirstBigRedpacket || b.addTodayOpenRedpacket || b.showMoneyVideo ||
                b.showDrawPhone || b.showWithdraw || b.openDailyBoard || b.openQuestBoard;
    Installed() = std::move(backend);
}

bool UIEconomy::firstPopDailyFlag() { return RedpacketManager::firstPopDailyFlag; }
void UIEconomy::SetFirstPopDailyFlag(bool value) { RedpacketManager::firstPopDailyFlag = value; }
float UIEconomy::ClickOnStraightMax() { return NxaNative::RedPacket::RedpacketConfig::ClickOnStraightMax; }

bool UIEconomy::CanDailySign() {
    if (installed) return Installed().canDailySign && Installed().canDailySign();
    return RedpacketManager::Instance().CanDailySign();
}

bool UIEconomy::CheckQuestTips() {
    if (installed) return Installed().checkQuestTips && Installed().checkQuestTips();
    return RedpacketManager::Instance().CheckQuestTips();
}

int UIEconomy::RedpacketCount() {
    if (installed) return Installed().redpacketCount ? Installed().redpacketCount() : 0;
    return Record().redpacketCount;
}

void UIEconomy::SetRedpacketCount(int count) {
    if (installed) {
        if (Installed().setRedpacketCount) Installed().setRedpacketCount(count);
        return;
    }
    Record().redpacketCount = count;
}

float UIEconomy::RollAmount() {
    if (installed) return Installed().rollAmount ? Installed().rollAmount() : 0.0f;
    return static_cast<float>(Record().rollAmount);
}

float UIEconomy::Money() {
    if (installed) return Installed().money ? Installed().money() : 0.0f;
    return Record().money;
}

bool UIEconomy::HasGetFirstBigRedpacket() {
    if (installed) return Installed().hasGetFirstBigRedpacket && Installed().hasGetFirstBigRedpacket();
    return Record().hasGetFirstBigRedpacket;
}

void UIEconomy::AddTodayOpenRedpacket() {
    if (installed) {
        if (Installed().addTodayOpenRedpacket) Installed().addTodayOpenRedpacket();
        return;
    }
    // Saturating, so the counter stays at the top of its range instead of overflowing.
    Record().todayOpenRedpacket = engine::SaturatingAdd(Record().todayOpenRedpacket, 1);
}

void UIEconomy::ShowMoneyVideo(std::function<void(bool)> onClose) {
    if (installed) {
        if (Installed().showMoneyVideo) Installed().showMoneyVideo(std::move(onClose));
        return;
    }
    RedpacketManager::Instance().ShowMoneyVideo(std::move(onClose), nullptr, false);
}

void UIEconomy::ShowDrawPhone(Done onClose) {
    // onClose is not moved here, because the fallback below may still have to call it. Returning
    // false must mean that the window will not call it either, or the caller would be resumed
    // twice.
    const bool shown = installed ? Installed().showDrawPhone && Installed().showDrawPhone(onClose)
                                 : RewardWindows::Instance().OpenDrawPhone(onClose);
    if (!shown && onClose) onClose();
}

void UIEconomy::ShowWithdraw(Done onClose) {
    const bool shown = installed ? Installed().showWithdraw && Installed().showWithdraw(onClose)
                                 : RewardWindows::Instance().OpenWithdraw(onClose);
    // An empty onClose is allowed, hence the test: calling an empty std::function throws.
    if (!shown && onClose) onClose();
}

void UIEconomy::OpenDailyBoard() {
    if (installed) {
        if (Installed().openDailyBoard) Installed().openDailyBoard();
        return;
    }
    RedpacketManager::Instance().ShowDailyBoard();
}

void UIEconomy::OpenQuestBoard() {
    if (installed) {
        if (Installed().openQuestBoard) Installed().openQuestBoard();
        return;
    }
    RedpacketManager::Instance().ShowQuestBoard();
}
