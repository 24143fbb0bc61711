/*
 * Registers two console words and connects each to a cash flow of the red packet manager,
 * reporting the outcome in the log. The handlers are static, so they need no live component when a
 * word is typed.
 */
#include "play/DebugLogCommand.h"

#include "economy/manager/RedpacketManager.h"
#include "engine/console/ConsoleCommands.h"
#include "engine/core/Log.h"

using NxaNative::RedPacket::RedpacketManager;

void DebugLogCommand::OnEnable() {
    // Enabling the component again must not register the words twice; the flag is kept per
    // component and is not reset on disable.
    if (registered_) return;
    registered_ = true;
    engine::ConsoleCommands::RegisterStatic("video", "GetRedpacket", "DebugLogCommand", "获得红包", &GetRedpacket);
    engine::ConsoleCommands::RegisterStatic("money", "GetMoney", "DebugLogCommand", "直接获得钱", &GetMoney);
}

void DebugLogCommand::GetRedpacket() {
    RedpacketManager::Instance().ShowMoneyVideo(
        [](bool collected) {
            // A video that was not watched credits nothing: that is no success.
            if (collected) {
                engine::Log::Info("成功！GetRedpacket！");
            } else {
                engine::Log::Warning("GetRedpacket: the video did not complete; nothing was credited");
            }
        },
        nullptr, false);
}

void DebugLogCommand::GetMoney() {
    RedpacketManager::Instance().ShowMoneyGet([] { engine::Log::Info("成功！GetMoney！"); }, nullptr, false);
}
