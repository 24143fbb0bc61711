/*
 * Sets up the first scene: a canvas with its UI manager, the two windows that may open over it,
 * and a loading layout with title, progress bar and notices. Register ties the scene name to
 * Build, which calls Make; Make can also be called directly when the UILoader is wanted. The
 * layout and the manager are siblings under one canvas, and their order decides that windows cover
 * the layout.
 */
#include "app/templates/LoaderScene.h"

#include "app/templates/GameSceneUI.h"
#include "app/templates/MessageBoxTemplate.h"
#include "app/templates/PrivacyTemplate.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPopModelWindow.h"
#include "ui/screens/UILoader.h"
#include "ui/screens/UIPopPrivacyWindow.h"

using namespace engine;

namespace templates {

namespace {

// From the loader's atlas; from atlas/ui when an assets folder has no loader atlas.
Image& LoaderPicture(GameObject* go, const std::string& name) {
    // The atlas may be absent, or present without this sprite; both cases leave sprite null and
    // fall through to the theme's picture.
    const auto atlas = Resources::Shared().LoadSpriteAtlas(LoaderScene::kAtlas);
    auto sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite) return ThemeKit::Picture(go, name);
    Image& image = go->AddComponent<Image>();
    image.SetSprite(sprite);
    // Sprites with a border are sliced so that their corners keep their shape when stretched.
    if (sprite->hasBorder()) image.SetType(Image::Type::Sliced);
    return image;
}

}  // namespace

const std::vector<std::string>& LoaderScene::AtlasSprites() {
    // These are the names Make passes to LoaderPicture. One used there but not listed here would
    // have to come from the fallback.
    static const std::vector<std::string> names{"ribbon", "bar_bg", "bar_fill"};
    return names;
}

void LoaderScene::Register() {
    SceneManager::RegisterScene(kName, [](Scene& scene) { Build(scene); });
}

void LoaderScene::Build(Scene&) { Make(); }

UILoader& LoaderScene::Make() {
    BuildScope scope;
    UIManager& manager = GameSceneUI::MakeRoot("LoaderCanvas");
    manager.mPrefabList = {
        UIManager::Prefab::Of<UIPopPrivacyWindow>(PrivacyTemplate::Get()),
        UIManager::Prefab::Of<UIPopModelWindow>(MessageBoxTemplate::Get()),
    };
    // The manager's parent is the canvas itself, so the layout becomes a sibling of the manager
    // and not its child.
    Transform* canvas = manager.transform().parent();
    // The layout sits under the windows: first child of the canvas.
    GameObject* layout = ThemeKit::Stretch("Loader", canvas);
    layout->transform().SetAsFirstSibling();
    ThemeKit::HomeBackground(layout);
    GameObject* ribbon = ThemeKit::Node("ribbon", &layout->transform(), {0, 260}, {620, 150});
    LoaderPicture(ribbon, "ribbon");
    GameObject* name = ThemeKit::Node("name", &ribbon->transform(), {0, 10}, {560, 110});
    ThemeKit::Label(name, "连连消", "title", ThemeKit::Colour("textOnRed")).SetFontSize(80);

    GameObject* track = ThemeKit::Node("bar", &layout->transform(), {0, -420}, {520, 36});
    LoaderPicture(track, "bar_bg");
    GameObject* fillObject = ThemeKit::Stretch("fill", &track->transform());
    Image& fill = LoaderPicture(fillObject, "bar_fill");
    // Set after LoaderPicture, which may have made the image sliced; a bar that stayed sliced
    // would ignore the fill amount.
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0);
    GameObject* caption = ThemeKit::Node("caption", &layout->transform(), {0, -480}, {520, 50});
    ThemeKit::Label(caption, "正在加载，请稍候…", "small", ThemeKit::Colour("goldLight"));
    GameObject* notice = ThemeKit::Node("notice", &layout->transform(), {0, -580}, {640, 80});
    ThemeKit::Label(
        notice,
        "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时间，"
        "享受健康生活。",
        "tiny", ThemeKit::Colour("cream"));

    auto& loader = layout->AddComponent<UILoader>();
    // The loader gets the fill and not the track, as the fill amount is what shows progress.
    loader.uiBar = &fill;
    return loader;
}

}  // namespace templates
