// Half an hour of simulated play brings the play-time notice, with the wall clock following the
// frame loop as a headless run has it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/HeadlessGame.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "foundation/singleton/Singleton.h"
#include "play/GameManager.h"
#include "services/ads/BaseRPAdManager.h"
#include "services/ads/RPAdManagerWrapper.h"
#include "support/ScriptedSeams.h"
#include "support/SharedStoreSandbox.h"
#include "tools/assets/AssetFolder.h"

namespace {

using engine::WallClock;

struct Notice {
    float at;
    std::string title, text;
};

TEST(PlayTimeNoticeTest, ComesAtTheFirstLevelStartAfterHalfAnHourAndAgainAfterAnHourAndAHalf) {
    SharedStoreSandbox store;
    // The reward service of this process starts counting with the loader, as in the game.
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
    std::vector<Notice> notices;
    int lost = 0;
    HeadlessGame::Services services;
    auto windows = std::make_unique<testsupport::ScriptedPlayWindows>();
    windows->openGameResult = [&](bool) { return ++lost, true; };
    windows->openPopModel = [&](std::function<void()> onClose, const std::string& title, const std::string& text) {
        notices.push_back({engine::Time::unscaledTime(), title, text});
        onClose();  // the player closes it at once
        return true;
    };
    services.windows = std::move(windows);
    {
        HeadlessGame game("id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1,2,,2x2:1111",
                          std::move(services));
        WallClock::Set(WallClock::FromLocal(2025, 3, 1, 20));
        WallClock::FollowFrameTime();
        NxaNative::Ads::RPAdManagerWrapper::Instance().Init(false);
        const float began = engine::Time::unscaledTime();
        game.game().StartGame();

        // A player who never links a pair: each level is lost after its 150 s and played again.
        engine::FixedStepDriver second(1.0f);
        for (int s = 0; s < 100 * 60; ++s) {
            const int before = lost;
            second.RunFrames(1);
            if (lost != before) game.game().RestartGame();
        }
        ASSERT_EQ(notices.size(), 2u) << "levels lost: " << lost;
        // Restarts come every 150 s. At 1800 s the hours round (half to even) to 0, so the first
        // notice comes with the restart at 1950 s; at 5400 s they round to 2.
        EXPECT_NEAR(notices[0].at - began, 1950, 2);
        EXPECT_NEAR(notices[1].at - began, 5400, 2);
        EXPECT_EQ(notices[0].title, "防沉迷提示");
        EXPECT_EQ(notices[0].text, "您已连续在线超过1个小时\n请合理安排游戏时间，享受健康生活。");
        EXPECT_EQ(notices[1].text, "您已连续在线超过2个小时\n请合理安排游戏时间，享受健康生活。");
        EXPECT_FALSE(GameManager::IsGamePaused) << "closing the notice resumed the level";
    }
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
}

// The game as `pairpath --headless --speed 60 --autoplay` runs it from a fresh install: a bot
// plays level after level, one second of game time a frame, and meets the notice once.
TEST(PlayTimeNoticeTest, AHeadlessRunAtSixtyTimesSpeedMeetsTheNoticeOnceInItsFirstHalfHourAndAQuarter) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("pp_playtime_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
    app::AppOptions o;
    o.headless = true;
    o.speed = 60;
    o.dataDir = (dir / "data").string();
    o.assetsDir = pptest::GeneratedAssets().string();
    o.autoplay = 1000;
    // Levels start at most about 150 s apart: the first start after 30 min comes before 2000 s.
    o.frames = 2000;
    std::ostringstream out;
    engine::LogCapture log;
    ASSERT_EQ(app::Application(o, out).Run(), 0);
    fs::remove_all(dir);
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();

    int notices = 0;
    for (const auto& entry : log.entries()) notices += entry.text.find("on UIPopModelWindow") != std::string::npos;
    EXPECT_EQ(notices, 1);
    const std::string lines = out.str();
    EXPECT_GT(std::count(lines.begin(), lines.end(), '\n'), 10) << "levels were played meanwhile";
}

}  // namespace
