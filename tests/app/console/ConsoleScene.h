#pragma once
// The game scene as the game loads it, from the generated assets, with the developer console
// over it, on a 720 x 1280 headless screen with fresh settings; driven by injected keys, typed
// text and taps on a fixed 1/60 s clock.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunReset.h"
#include "app/console/GameConsole.h"
#include "app/scenes/GameScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "foundation/singleton/Singleton.h"
#include "services/ads/BaseRPAdManager.h"
#include "support/Finger.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"
#include "tools/assets/AssetFolder.h"

namespace consoletest {

using namespace engine;

class ConsoleScene : public ::testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
        testsupport::FreshHeadlessPlatform();
        AudioBackend::Install(nullptr);
        HeadlessAudioBackend::Installed();
        AssetsFolder::SetOverride(pptest::GeneratedAssets());
        Resources::ResetShared();
        GameScene::Register();
    }
    void TearDown() override {
        console.reset();
        app::RunReset();
        NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
        Resources::ResetShared();
        AssetsFolder::ClearOverride();
        AudioBackend::Install(nullptr);
        Platform::Install(nullptr);
    }

    // The console (with these --console lines), then "Game", run until it has started.
    void Start(std::vector<std::string> script = {}) {
        console = std::make_unique<app::GameConsole>(std::move(script), out);
        SceneManager::LoadScene(GameScene::kName);
        driver.RunFrames(3);
    }

    void Frames(int n = 1) { driver.RunFrames(n); }
    // A key pressed and let go, a frame after each, as a keyboard delivers them.
    void Press(Key key) {
        Input::PressKey(key);
        Frames();
        Input::ReleaseKey(key);
        Frames();
    }
    // The backquote key as SDL sends it: the key, then the character it types.
    void Backquote() {
        Input::PressKey(Key::BackQuote);
        Input::TypeText("`");
        Frames();
        Input::ReleaseKey(Key::BackQuote);
        Frames();
    }
    void Type(const std::string& text) {
        Input::TypeText(text);
        Frames();
    }
    // Opens the console when it is closed, types the line and sends it.
    void Enter(const std::string& line) {
        if (!console->console().IsOpen()) Backquote();
        Type(line);
        Press(Key::Return);
    }
    size_t LogCount(const std::string& text) const {
        size_t n = 0;
        for (const auto& e : log.entries()) n += e.text == text;
        return n;
    }
    // The console's list, as it shows it.
    std::vector<std::string> Listed() const {
        std::vector<std::string> lines;
        for (const auto& l : console->console().log().Lines()) lines.push_back(l.text);
        return lines;
    }

    SharedStoreSandbox store;
    LogCapture log;
    std::ostringstream out;
    std::unique_ptr<app::GameConsole> console;
    FixedStepDriver driver;
};

}  // namespace consoletest
