/*
 * Maps short names to functions that each bring up one screen in a presentable state, with sample
 * arguments where the screen takes some. Open finds the entry by name, makes sure there is a
 * window manager, runs the entry and logs what came of it. Names reads the same table, so the list
 * that callers print or check against matches what Open accepts. A new screen therefore needs just
 * one new table entry.
 */
#include "app/dev/DevWindows.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "services/ads/BaseAdManager.h"
#include "services/compliance/UIPopRealNameAuth.h"
#include "ui/UIGameFlow.h"
#include "ui/UIManager.h"
#include "ui/UIPopModelWindow.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UIGamePause.h"
#include "ui/screens/UIGameResult.h"
#include "ui/screens/UIGameSettings.h"
#include "ui/screens/UIPopTutorial.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITutorialTips.h"
#include "ui/screens/economy/UIClickHbTips.h"
#include "ui/screens/economy/UIDailyBoard.h"
#include "ui/screens/economy/UIGetMoney.h"
#include "ui/screens/economy/UIGetRedpacket.h"
#include "ui/screens/economy/UIQuestBoard.h"
#include "ui/screens/economy/UIRollWnd.h"
#include "ui/screens/economy/UIWithdraw.h"

namespace app {
namespace {

using Opener = std::function<bool(UIManager&)>;

// Wraps "open a T, then prepare it" as a table entry; T is named by the caller and F is deduced
// from the lambda. The preparation is skipped when no window could be made, and the result tells
// only whether one was made, not how the preparation went.
template <class T, class F>
Opener Window(F init) {
    return [init](UIManager& ui) {
        T* window = ui.OpenWindow<T>();
        if (window) init(*window);
        return window != nullptr;
    };
}

// Built on the first call and kept for the rest of the process. The order of the entries is the
// order in which Names lists them.
const std::vector<std::pair<std::string, Opener>>& Table() {
    static const std::vector<std::pair<std::string, Opener>> table = {
        {"pause", Window<UIGamePause>([](UIGamePause& w) { w.Init(); })},
        {"settings", Window<UIGameSettings>([](UIGameSettings& w) { w.Init(); })},
        {"result-won", Window<UIGameResult>([](UIGameResult& w) { w.Init(true); })},
        {"result-lost", Window<UIGameResult>([](UIGameResult& w) { w.Init(false); })},
        {"toast", Window<UITopMessage>([](UITopMessage& w) { w.ShowMessage("今日次数已满"); })},
        // As the pause window's "home" does: the level closes and the home screen opens.
        {"home", [](UIManager&) {
             // The manager is looked up again after GoHome instead of using the parameter, so the
             // check does not depend on the one passed in still being current. Success means that
             // a home window is found afterwards.
             UIGameFlow::GoHome();
             return UIManager::Instance && UIManager::Instance->GetWindow<UIGameHome>() != nullptr;
         }},
        {"tutorial", Window<UIPopTutorial>([](UIPopTutorial& w) { w.Init({}); })},
        {"tips", Window<UITutorialTips>([](UITutorialTips& w) { w.Init({}); })},
        {"message", Window<UIPopModelWindow>([](UIPopModelWindow& w) {
             w.Init({}, "防沉迷提示", "您已连续在线超过2个小时\n请合理安排游戏时间，享受健康生活。");
         })},
        {"daily", Window<NxaNative::RedPacket::UIDailyBoard>([](auto& w) { w.Init(); })},
        {"quest", Window<NxaNative::RedPacket::UIQuestBoard>([](auto& w) { w.Init(); })},
        {"wheel", Window<NxaNative::RedPacket::UIRollWnd>([](auto& w) { w.Init({}); })},
        {"wheel-spin", Window<NxaNative::RedPacket::UIRollWnd>([](auto& w) { w.Init({}); w.OnClickLottery(); })},
        {"money", Window<NxaNative::RedPacket::UIGetMoney>([](auto& w) { w.Init(0.35f, 12.8f, {}, false); })},
        {"money-collected", Window<NxaNative::RedPacket::UIGetMoney>([](auto& w) {
             // Init has to come first, so that the simulated click acts on a window that already
             // holds its amounts.
             w.Init(0.35f, 12.8f, {}, false);
             w.OnClickBtn();
         })},
        {"withdraw", Window<NxaNative::RedPacket::UIWithdraw>([](auto& w) { w.Init({}); })},
        {"redpacket", Window<NxaNative::RedPacket::UIGetRedpacket>([](auto& w) { w.Init({}, "消除红包", true); })},
        {"tap-tips", Window<UIClickHbTips>([](auto& w) { w.Init(); })},
        {"realname", Window<UIPopRealNameAuth>([](UIPopRealNameAuth& w) { w.Init(nullptr); })},
        {"interstitial",
         [](UIManager&) {
             // Goes through the ad manager and leaves the window manager unused. The answer is the
             // ad state read straight after the request.
             auto& ads = NxaNative::Ads::BaseAdManager::Shared();
             ads.ShowFullscreenAd();
             return ads.IsFullScreenAd();
         }},
    };
    return table;
}

}  // namespace

bool DevWindows::Open(const std::string& name) {
    for (const auto& [key, open] : Table()) {
        if (key != name) continue;
        // Tested only once the name has matched, so a mistyped name is reported as unknown even in
        // a scene that has no manager.
        if (UIManager::Instance == nullptr) {
            engine::Log::Error("--open {}: no window manager in this scene", name);
            return false;
        }
        if (open(*UIManager::Instance)) {
            engine::Log::Info("--open {}: opened", name);
            return true;
        }
        engine::Log::Error("--open {}: the window could not be made", name);
        return false;
    }
    // Reached only when no key matched, since a matching entry returns from inside the loop
    // whether it opened or not.
    engine::Log::Error("--open {}: no such window (known: {})", name, fmt::join(Names(), ", "));
    return false;
}

std::vector<std::string> DevWindows::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Table()) names.push_back(entry.first);
    return names;
}

}  // namespace app
