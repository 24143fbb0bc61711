/*
 * Builds a canvas, its UI root and the window manager, then gives that manager the list of windows
 * for the game scene. MakeRoot makes the canvas and a manager with no list of its own; Build calls
 * it and adds the entries, each pairing a window type with its template and, for some, a layer.
 * UITestInterstitial is installed last, once the list already holds its window.
 */
#include "app/templates/GameSceneUI.h"

#include "app/templates/ClickHbTipsTemplate.h"
#include "app/templates/DailyBoardTemplate.h"
#include "app/templates/GetMoneyTemplate.h"
#include "app/templates/GetRedpacketTemplate.h"
#include "app/templates/HomeTemplate.h"
#include "app/templates/HudTemplate.h"
#include "app/templates/MessageBoxTemplate.h"
#include "app/templates/PauseTemplate.h"
#include "app/templates/PrivacyTemplate.h"
#include "app/templates/QuestBoardTemplate.h"
#include "app/templates/RealNameAuthTemplate.h"
#include "app/templates/ResultTemplate.h"
#include "app/templates/RollWndTemplate.h"
#include "app/templates/SettingsTemplate.h"
#include "app/templates/TestInterstitialTemplate.h"
#include "app/templates/ThemeKit.h"
#include "app/templates/TopMessageTemplate.h"
#include "app/templates/TopStateTemplate.h"
#include "app/templates/TutorialTemplate.h"
#include "app/templates/WithdrawTemplate.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "play/UIGameMain.h"
#include "services/ads/UITestInterstitial.h"
#include "services/compliance/UIPopRealNameAuth.h"
#include "ui/UIManager.h"
#include "ui/UIPopModelWindow.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UIGamePause.h"
#include "ui/screens/UIGameResult.h"
#include "ui/screens/UIGameSettings.h"
#include "ui/screens/UIPopPrivacyWindow.h"
#include "ui/screens/UIPopTutorial.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITopState.h"
#include "ui/screens/UITutorialTips.h"
#include "ui/screens/economy/UIClickHbTips.h"
#include "ui/screens/economy/UIDailyBoard.h"
#include "ui/screens/economy/UIGetMoney.h"
#include "ui/screens/economy/UIGetRedpacket.h"
#include "ui/screens/economy/UIQuestBoard.h"
#include "ui/screens/economy/UIRollWnd.h"
#include "ui/screens/economy/UIWithdraw.h"
#include "ui/widgets/UISafeArea.h"

using namespace engine;

namespace templates {

// mPrefabList is left untouched, so a caller must fill it before it asks the manager for a listed
// window.
UIManager& GameSceneUI::MakeRoot(const char* canvasName, Transform* parent) {
    // The scope is local and closes on return: after hideOnStart has been set, but before Build
    // fills the list.
    BuildScope scope;
    GameObject* canvas = GameObject::Create<RectTransform>(canvasName, parent);
    auto& scaler = canvas->AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    // Expand uses the smaller of the two scale factors, so the canvas is never smaller than the
    // reference in either direction. Without insets, a 1080 x 2400 screen gives min(1.5, 1.875) =
    // 1.5 and a canvas of 720 x 1600; 1536 x 2048 gives 1.6 and 960 x 1280.
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // The reference layout fits between a notch and a home bar; every window keeps to that part
    // and spreads only its backdrop or background beyond it (UIFullBleed).
    scaler.SetFitsSafeArea(true);
    canvas->AddComponent<Canvas>();
    GameObject* root = ThemeKit::Stretch("UIRoot", &canvas->transform());
    root->AddComponent<UISafeArea>();
    auto& manager = root->AddComponent<UIManager>();
    manager.hideOnStart = true;
    return manager;
}

GameObject* GameSceneUI::Build(Transform* parent) {
    UIManager& manager = MakeRoot("GameCanvas", parent);
    using P = UIManager::Prefab;
    // The assignment replaces the whole list. Type and template must belong together, since the
    // template is what adds that component to its root. Entries without a layer take the default
    // of P::Of.
    manager.mPrefabList = {
        P::Of<UITopState>(TopStateTemplate::Get(), UIManager::Layer::Under),
        P::Of<UIGameHome>(HomeTemplate::Get()),
        P::Of<UIGameMain>(HudTemplate::Get(), UIManager::Layer::Under),
        P::Of<UIGamePause>(PauseTemplate::Get()),
        P::Of<UIGameResult>(ResultTemplate::Get()),
        P::Of<UIGameSettings>(SettingsTemplate::Get()),
        P::Of<UITopMessage>(TopMessageTemplate::Get(), UIManager::Layer::Over),
        P::Of<UIPopModelWindow>(MessageBoxTemplate::Get()),
        P::Of<UIPopTutorial>(TutorialTemplate::Tutorial()),
        P::Of<UITutorialTips>(TutorialTemplate::Tips()),
        P::Of<NxaNative::RedPacket::UIGetRedpacket>(GetRedpacketTemplate::Get()),
        P::Of<NxaNative::RedPacket::UIGetMoney>(GetMoneyTemplate::Get()),
        P::Of<NxaNative::RedPacket::UIWithdraw>(WithdrawTemplate::Get()),
        P::Of<NxaNative::RedPacket::UIDailyBoard>(DailyBoardTemplate::Get()),
        P::Of<NxaNative::RedPacket::UIQuestBoard>(QuestBoardTemplate::Get()),
        P::Of<NxaNative::RedPacket::UIRollWnd>(RollWndTemplate::Get()),
        P::Of<UIClickHbTips>(ClickHbTipsTemplate::Get()),
        P::Of<UIPopRealNameAuth>(RealNameAuthTemplate::Get()),
        P::Of<UITestInterstitial>(TestInterstitialTemplate::Get()),
    };
    UITestInterstitial::Install();
    // The manager sits on UIRoot, a direct child of the canvas, so one step up is the canvas
    // object. A node put between the two would be returned in its place.
    return &manager.transform().parent()->gameObject();
}

}  // namespace templates
