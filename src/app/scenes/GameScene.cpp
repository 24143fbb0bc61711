#include "app/scenes/GameScene.h"

#include "app/console/PlayCommands.h"
#include "app/scenes/GameScenePreload.h"
#include "app/templates/BoardTemplates.h"
#include "app/templates/GameSceneUI.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "play/ConfigManager.h"
#include "play/DebugLogCommand.h"
#include "play/GameManager.h"
#include "ui/widgets/UISafeArea.h"

void GameScene::Register(bool withWindows) {
    engine::SceneManager::RegisterScene(kName, withWindows ? &GameScene::Build : &GameScene::BuildWithoutWindows);
    // Behind the loader's bar: the scene's pictures decoded and uploaded before its first frame.
    engine::SceneManager::RegisterPreload(kName, &GameScenePreload::List);
}

void GameScene::Build(engine::Scene& scene) {
    BuildWithoutWindows(scene);
    // Windows, the top bar and the HUD draw over the board.
    engine::GameObject* ui = templates::GameSceneUI::Build();
    ui->GetComponent<engine::Canvas>()->SetSortingOrder(1);
}

void GameScene::BuildWithoutWindows(engine::Scene&) {
    auto* config = engine::GameObject::Create("ConfigManager");
    auto& levels = config->AddComponent<ConfigManager>();
    levels.levelDataText.name = "levels";
    if (auto text = engine::Resources::Shared().LoadText(kLevelTable)) {
        levels.levelDataText.text = std::move(*text);
    } else {
        engine::Log::Error("GameScene: no level table at {}; levels will not start", kLevelTable);
    }

    auto* canvasObject = engine::GameObject::Create<engine::RectTransform>("GameCanvas");
    auto& scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(BoardTemplates::kReference);
    // The whole reference layout stays on screen whatever the window's shape.
    scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // Like the windows over it, the board keeps clear of a notch and a home bar.
    scaler.SetFitsSafeArea(true);
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* canvas = &canvasObject->transform();
    engine::Image& background = BoardTemplates::MakeBackground(canvas);
    engine::GameObject* safe = templates::ThemeKit::Stretch("safeArea", canvas);
    safe->AddComponent<UISafeArea>();
    BoardTemplates::MakeBoard(&safe->transform(), &background);

    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The developer console's words for this scene.
    auto* commands = engine::GameObject::Create("DebugLogCommand");
    commands->AddComponent<DebugLogCommand>();
    commands->AddComponent<app::PlayCommands>();
}
