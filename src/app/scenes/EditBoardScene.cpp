/*
 * Hands the scene manager a name and a function that builds the scene: a canvas scaled from a
 * portrait reference size, with the board editor's panel under it. Nothing is built on
 * registering, so that has to happen before the scene is asked for by name.
 */
#include "app/scenes/EditBoardScene.h"

#include "app/templates/EditBoardTemplate.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

void EditBoardScene::Register() { engine::SceneManager::RegisterScene(kName, &EditBoardScene::Build); }

void EditBoardScene::Build(engine::Scene&) {
    engine::BuildScope scope;
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("EditCanvas");
    auto& scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas->AddComponent<engine::Canvas>();
    // The panel hangs from the canvas's transform, so it is made once the canvas and its scaler
    // are there.
    templates::EditBoardTemplate::Make(&canvas->transform());
}
