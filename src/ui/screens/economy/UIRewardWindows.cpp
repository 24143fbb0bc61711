/*
 * Turns the economy's requests into calls on concrete windows, so the caller needs none of their
 * types. An opener returns false when no window came; Init is then skipped and a callback passed
 * in is destroyed uncalled, so nobody should wait for it. Messages and sounds report nothing back.
 */
#include "ui/screens/economy/UIRewardWindows.h"

#include "foundation/audio/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/economy/UIClickHbTips.h"
#include "ui/screens/economy/UIDailyBoard.h"
#include "ui/screens/economy/UIGetMoney.h"
#include "ui/screens/economy/UIGetRedpacket.h"
#include "ui/screens/economy/UIQuestBoard.h"
#include "ui/screens/economy/UIRollWnd.h"
#include "ui/screens/economy/UIWithdraw.h"

using namespace NxaNative::RedPacket;

namespace {

template <class T>
T* Window() {
    UIManager* ui = UIManager::Instance;
    return ui ? ui->OpenWindow<T>() : nullptr;
}

}  // namespace

bool UIRewardWindows::OpenGetMoney(float current, float total, std::function<void()> onWindowClose, bool showCardAd) {
    auto* w = Window<UIGetMoney>();
    if (w) w->Init(current, total, std::move(onWindowClose), showCardAd);
    return w != nullptr;
}

bool UIRewardWindows::OpenGetRedpacket(std::function<void(bool)> callback, const std::string& redpacketName,
                                       bool isFree) {
    auto* w = Window<UIGetRedpacket>();
    // The callback is moved only once a window exists, and from here on Init owns it.
    if (w) w->Init(std::move(callback), redpacketName, isFree);
    return w != nullptr;
}

// No callback goes in: the caller learns whether the board opened, not when it closes.
bool UIRewardWindows::OpenDailyBoard() {
    auto* w = Window<UIDailyBoard>();
    if (w) w->Init();
    return w != nullptr;
}

bool UIRewardWindows::OpenQuestBoard() {
    auto* w = Window<UIQuestBoard>();
    if (w) w->Init();
    return w != nullptr;
}

bool UIRewardWindows::OpenWithdraw(std::function<void()> closeCallback) {
    auto* w = Window<UIWithdraw>();
    if (w) w->Init(std::move(closeCallback));
    return w != nullptr;
}

bool UIRewardWindows::OpenDrawPhone(std::function<void()> closeCallback) {
    // The phone draw is the lottery wheel window.
    auto* w = Window<UIRollWnd>();
    if (w) w->Init(std::move(closeCallback));
    return w != nullptr;
}

bool UIRewardWindows::OpenClickHbTips() {
    auto* w = Window<UIClickHbTips>();
    if (w) w->Init();
    return w != nullptr;
}

void UIRewardWindows::ShowTopMessage(const std::string& text) {
    // Without a manager or a toast the text is dropped and the caller is not told.
    if (UIManager* ui = UIManager::Instance)
        if (auto* top = ui->GetWindow<UITopMessage>()) top->ShowMessage(text);
}

// The caller picks only the name; the other two arguments are the same for every sound.
void UIRewardWindows::PlaySound(const std::string& name) { NxaUtils::AudioManager::Instance().Play(name, 1, false); }
