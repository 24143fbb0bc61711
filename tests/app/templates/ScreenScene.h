#pragma once
// The game scene's UI as the player meets it: the real window templates under a scaled canvas on
// a 720 x 1280 headless screen, fresh settings and assets, silent audio that records plays, and
// recorders for the calls that leave the windows (game flow, economy). Driven by taps and a fixed
// 1/60 s clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RunReset.h"
#include "app/templates/GameSceneUI.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/resources/AssetWriter.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/MessageCenter.h"
#include "support/AssetsSandbox.h"
#include "support/Finger.h"
#include "support/FreshPlatform.h"
#include "support/ScriptedSeams.h"
#include "support/SharedStoreSandbox.h"
#include "ui/UIEconomy.h"
#include "ui/UIGameFlow.h"
#include "ui/UIManager.h"

namespace screentest {

using namespace engine;

class ScreenScene : public ::testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        NxaEvents::MessageCenter::Instance().ClearAll();
        platform = testsupport::FreshHeadlessPlatform();
        AudioBackend::Install(nullptr);
        audio = HeadlessAudioBackend::Installed();
        assets.Put("audio/se/click.wav", asset_writer::Wav(1000, 1, 200));
        auto flow = std::make_unique<testsupport::ScriptedGameFlow>();
        flow->startGame = [this] { calls.push_back("StartGame"); };
        flow->restartGame = [this] { calls.push_back("RestartGame"); };
        flow->nextLevel = [this] { calls.push_back("NextLevel"); };
        flow->resumeGame = [this] { calls.push_back("ResumeGame"); };
        flow->goHome = [this] { calls.push_back("GoHome"); };
        flow->startEditor = [this] { calls.push_back("StartEditor"); };
        flow->pauseGame = [this](bool show) { calls.push_back(show ? "PauseGame(true)" : "PauseGame(false)"); };
        flow->isTimerRun = [this] { return timerRun; };
        gameFlow = flow.get();
        UIGameFlow::Install(std::move(flow));
        UIEconomy::SetFirstPopDailyFlag(false);
        canvas = templates::GameSceneUI::Build();
        manager = UIManager::Instance;
    }
    void TearDown() override {
        app::RunReset();
        NxaEvents::MessageCenter::Instance().ClearAll();
        AudioBackend::Install(nullptr);
        Platform::Install(nullptr);
    }

    void Frames(int n = 1) { driver.RunFrames(n); }
    void RunFor(float seconds) { driver.RunFor(seconds); }
    // A tap on the centre of the rectangle at `path` below `window`, as a finger would.
    void TapOn(const Component& window, const std::string& path) {
        Transform* t = window.transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        finger::Tap(driver, finger::CentreOf(*t));
    }
    int Clicks() const { return audio->PlayCount("click"); }
    // The game-flow calls so far, then forgotten.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    AssetsSandbox assets;
    SharedStoreSandbox store;
    HeadlessPlatform* platform = nullptr;
    HeadlessAudioBackend* audio = nullptr;
    GameObject* canvas = nullptr;
    UIManager* manager = nullptr;
    FixedStepDriver driver;
    std::vector<std::string> calls;
    bool timerRun = false;
    testsupport::ScriptedGameFlow* gameFlow = nullptr;  // installed: its calls go to `calls`
};

}  // namespace screentest
