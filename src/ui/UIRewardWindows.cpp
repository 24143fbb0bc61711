/*
 * Serves the economy's requests for messages and sounds through the scene's toast window and the
 * audio manager; a message is dropped when there is no UIManager or it cannot supply the toast.
 */
#include "ui/UIRewardWindows.h"

#include <memory>

#include "economy/manager/RewardWindows.h"
#include "foundation/audio/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/screens/UITopMessage.h"

void UIRewardWindows::Install() {
    NxaNative::RedPacket::RewardWindows::Install(std::make_unique<UIRewardWindows>());
}

void UIRewardWindows::ShowTopMessage(const std::string& text) {
    if (UIManager* ui = UIManager::Instance)
        if (auto* top = ui->GetWindow<UITopMessage>()) top->ShowMessage(text);
}

void UIRewardWindows::PlaySound(const std::string& name) { NxaUtils::AudioManager::Instance().Play(name, 1, false); }
