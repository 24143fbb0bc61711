#pragma once
// The board editor's scene as the game loads it, from the generated assets, on a 720 x 1280
// headless screen with fresh settings and an in-memory clipboard; driven by pointer input on a
// fixed 1/60 s clock. The game scene is registered too, for try-play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/RunReset.h"
#include "app/scenes/EditBoardScene.h"
#include "app/scenes/GameScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/UIEditMain.h"
#include "play/editor/BoardDrawer.h"
#include "support/Finger.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"
#include "tools/assets/AssetFolder.h"

namespace editortest {

using namespace engine;

class EditorScene : public ::testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        platform = testsupport::FreshHeadlessPlatform();
        AudioBackend::Install(nullptr);
        audio = HeadlessAudioBackend::Installed();
        AssetsFolder::SetOverride(pptest::GeneratedAssets());
        Resources::ResetShared();
        EditBoardScene::Register();
        GameScene::Register();
    }
    void TearDown() override {
        app::RunReset();
        Resources::ResetShared();
        AssetsFolder::ClearOverride();
        AudioBackend::Install(nullptr);
        Platform::Install(nullptr);
    }

    // Loads "EditBoard" and runs until it has started.
    void Open() {
        SceneManager::LoadScene(EditBoardScene::kName);
        driver.RunFrames(2);
        Find();
    }
    void Find() {
        main = FindObjectOfType<UIEditMain>();
        drawer = FindObjectOfType<BoardDrawer>(true);
        ASSERT_NE(main, nullptr);
        ASSERT_NE(drawer, nullptr);
    }

    static Vector2 CentreOf(const Transform& t) { return finger::CentreOf(t); }
    // A finger tap on the control at `path` below the editor panel ("footer/play").
    void Tap(const std::string& path) {
        Transform* t = main->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        finger::Tap(driver, CentreOf(*t));
    }
    Vector2 CellCentre(int x, int y) const {
        auto it = drawer->cacheChildrenCell.find(std::to_string(x) + "x" + std::to_string(y));
        EXPECT_NE(it, drawer->cacheChildrenCell.end()) << x << "x" << y;
        return it == drawer->cacheChildrenCell.end() ? Vector2{} : CentreOf(*it->second);
    }
    // Presses `button` over the first cell, drags over the others and lets go.
    void Paint(std::initializer_list<std::pair<int, int>> cells, PointerButton button = PointerButton::Primary) {
        bool first = true;
        Vector2 last;
        for (const auto& [x, y] : cells) {
            last = CellCentre(x, y);
            if (first) {
                Input::MovePointer(last);
                Input::PressButton(last, button);
                first = false;
            } else {
                Input::MovePointer(last);
            }
            driver.RunFrames(1);
        }
        Input::ReleaseButton(last, button);
        driver.RunFrames(1);
    }
    // "1001" for a 2 x 2 board with (0,0) and (1,1) set: the grid in board-string order.
    std::string Cells() const {
        std::string s;
        for (int x = 0; x < drawer->row; ++x)
            for (int y = 0; y < drawer->col; ++y) s += drawer->CellAt(x, y) == 1 ? '1' : '0';
        return s;
    }
    std::string Status() const { return drawer->blockInfoText->text(); }
    bool StatusIsRed() const {
        const Color c = drawer->blockInfoText->color();
        return c.r > 0.9f && c.g < 0.5f && c.b < 0.5f;
    }

    SharedStoreSandbox store;
    HeadlessPlatform* platform = nullptr;
    HeadlessAudioBackend* audio = nullptr;
    FixedStepDriver driver;
    UIEditMain* main = nullptr;
    BoardDrawer* drawer = nullptr;
};

}  // namespace editortest
