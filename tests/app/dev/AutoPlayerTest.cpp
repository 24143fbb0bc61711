#include "app/dev/AutoPlayer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/RunReset.h"
#include "engine/core/LogCapture.h"
#include "engine/store/SettingsStore.h"
#include "foundation/singleton/Singleton.h"
#include "services/ads/BaseRPAdManager.h"
#include "tools/assets/AssetFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct BotRun {
    int status = -1;
    std::vector<std::string> lines;       // what the bot printed
    std::vector<std::string> windowTaps;  // "agree on UIPopPrivacyWindow", in order
};

// The game, headless, started as a new process on the data folder under `dir`, with the bot
// playing `levels` levels at `pace`.
BotRun PlayIn(const fs::path& dir, int levels, float pace, int frameCeiling, float speed = 1.0f,
              const std::string& assets = pptest::GeneratedAssets().string()) {
    // What a process keeps for its whole run starts afresh, as in a new process: the play state
    // and the local reward service's cash total.
    app::RunReset();
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
    engine::SettingsStore::ResetShared();
    AppOptions o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.assetsDir = assets;
    o.speed = speed;
    o.autoplay = levels;
    o.autoplayPace = pace;
    o.frames = frameCeiling;
    std::ostringstream out;
    BotRun run;
    {
        engine::LogCapture log;
        run.status = Application(o, out).Run();
        static const std::regex tap(R"re(Autoplay: taps "(\w+)" on (\w+))re");
        for (const auto& entry : log.entries()) {
            std::smatch m;
            if (std::regex_search(entry.text, m, tap)) run.windowTaps.push_back(m[1].str() + " on " + m[2].str());
        }
    }
    engine::SettingsStore::ResetShared();
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

fs::path FreshFolder() {
    const fs::path dir = fs::temp_directory_path() / ("pp_autoplay_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

// The game from a fresh data folder (holding what `stored` puts in its settings store).
BotRun PlayFromFreshFolder(int levels, float pace, int frameCeiling,
                           const std::function<void(engine::SettingsStore&)>& stored = {}, float speed = 1.0f,
                           const std::string& assets = pptest::GeneratedAssets().string()) {
    const fs::path dir = FreshFolder();
    if (stored) {
        fs::create_directories(dir / "data");
        engine::SettingsStore store(dir / "data" / engine::SettingsStore::kFileName);
        stored(store);
    }
    BotRun run = PlayIn(dir, levels, pace, frameCeiling, speed, assets);
    fs::remove_all(dir);
    return run;
}

const std::regex kLine(
    R"(id (\d+) \d+x\d+ tiles (\d+) taps (\d+) reshuffles \d+ hammer \d+ redpacket \d+ seconds ([\d.]+) (cleared|timeout))");

TEST(AutoPlayerTest, PlaysTwoLevelsFromAFreshDataFolderPastTheConsentWindow) {
    // A ceiling far above what two early levels need (about 2 minutes of game time at speed 1).
    const BotRun run = PlayFromFreshFolder(2, 1.2f, 60 * 60 * 8);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    for (size_t i = 0; i < run.lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(run.lines[i], m, kLine)) << run.lines[i];
        EXPECT_EQ(m[5], "cleared") << run.lines[i];
        // A fresh player starts at the first level and goes on to the next one.
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i)) << run.lines[i];
        // Every tile was tapped at least once: the board was cleared by taps, not by anything else.
        EXPECT_GE(std::stoi(m[3]), std::stoi(m[2])) << run.lines[i];
        EXPECT_GT(std::stoi(m[2]), 0) << run.lines[i];
    }
    EXPECT_EQ(run.windowTaps.front(), "agree on UIPopPrivacyWindow");
}

TEST(AutoPlayerTest, ALaterRunThatOpensOnTheHomeScreenStartsThereFromTheSavedLevel) {
    // A player who agreed, passed the real-name check, reached level index 3 and has had the first
    // big red packet: the home screen waits for "start" instead of starting a level by itself.
    const BotRun run = PlayFromFreshFolder(2, 1.2f, 60 * 60 * 8, [](engine::SettingsStore& store) {
        store.SetInt("agree", 1);
        store.SetInt("RealNameAuth", 1);
        store.SetString("gameGameSave+SaveData", R"({"level":3,"firstPlayFlag":true})");
        store.SetString("recpacket_data", R"({"hasGetFirstBigRedpacket":true})");
    });
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    for (size_t i = 0; i < run.lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(run.lines[i], m, kLine)) << run.lines[i];
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(3 + i)) << run.lines[i];
        EXPECT_EQ(m[5], "cleared") << run.lines[i];
    }
    ASSERT_FALSE(run.windowTaps.empty());
    EXPECT_EQ(run.windowTaps.front(), "start on UIGameHome");
}

TEST(AutoPlayerTest, TheFirstClearedLevelOffersTheFirstRedPacketAndTheNextStartLandsOnTheHomeScreen) {
    const fs::path dir = FreshFolder();
    const BotRun first = PlayIn(dir, 2, 1.2f, 60 * 60 * 8);
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(first.lines.size(), 2u);
    const auto& taps = first.windowTaps;
    EXPECT_EQ(std::count(taps.begin(), taps.end(), "open on UIGetRedpacket"), 1) << "offered once, after level 1";
    EXPECT_EQ(std::count(taps.begin(), taps.end(), "start on UIGameHome"), 0) << "a first run starts by itself";
    {
        engine::SettingsStore store(dir / "data" / engine::SettingsStore::kFileName);
        const std::string record = store.GetString("recpacket_data", "");
        EXPECT_NE(record.find("\"hasGetFirstBigRedpacket\":true"), std::string::npos) << record;
        EXPECT_NE(record.find("\"todayOpenRedpacket\":1"), std::string::npos) << record;
    }

    // The next start waits on the home screen for "start" and goes on from the saved level.
    const BotRun second = PlayIn(dir, 1, 1.2f, 60 * 60 * 4);
    fs::remove_all(dir);
    ASSERT_EQ(second.status, 0);
    ASSERT_EQ(second.lines.size(), 1u);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(second.lines[0], m, kLine)) << second.lines[0];
    EXPECT_EQ(m[1], "2");
    EXPECT_EQ(std::count(second.windowTaps.begin(), second.windowTaps.end(), "start on UIGameHome"), 1);
}

TEST(AutoPlayerTest, TheMoneyWindowIsCollectedOnceThenLeftToClose) {
    // The first cleared level opens a red packet; its money window pays on the first "collect"
    // and animates away, so a second tap would be one on a window already going.
    const BotRun run = PlayFromFreshFolder(2, 1.2f, 60 * 60 * 8);
    ASSERT_EQ(run.status, 0);
    const auto& taps = run.windowTaps;
    const auto opened = std::count(taps.begin(), taps.end(), "open on UIGetRedpacket");
    ASSERT_GT(opened, 0);
    EXPECT_EQ(std::count(taps.begin(), taps.end(), "collect on UIGetMoney"), opened);
}

TEST(AutoPlayerTest, ALostLevelIsReplayedThenLostAgainStartedOverFromTheHomeScreen) {
    // One match every 120 s: the first level's second pair is still on the board at 150 s.
    const BotRun run = PlayFromFreshFolder(3, 120.0f, 60 * 60 * 10);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    for (const std::string& line : run.lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, kLine)) << line;
        EXPECT_EQ(m[1], "0") << "a lost level is not passed: " << line;
        EXPECT_EQ(m[5], "timeout") << line;
        EXPECT_EQ(m[3], "2") << "every attempt counts its own taps: " << line;
        // The level clock runs whole seconds, the first one partly spent before the level began.
        EXPECT_GE(std::stof(m[4]), 148.9f) << line;
        EXPECT_LE(std::stof(m[4]), 150.1f) << line;
    }
    EXPECT_EQ(run.windowTaps,
              (std::vector<std::string>{"agree on UIPopPrivacyWindow", "yes on UIPopRealNameAuth",
                                        "replay on UIGameResult", "home on UIGameResult", "start on UIGameHome"}));
}

TEST(AutoPlayerTest, TheOutcomeOfARunDoesNotDependOnItsSpeed) {
    // Two quick levels and one lost at a slow pace (one match per 40 s): every kind of line.
    const auto store = [](engine::SettingsStore& s) {
        s.SetInt("agree", 1);
        s.SetInt("RealNameAuth", 1);
        s.SetString("gameGameSave+SaveData", R"({"level":20,"firstPlayFlag":true})");
        s.SetString("recpacket_data", R"({"hasGetFirstBigRedpacket":true})");
    };
    std::vector<std::string> atOne;
    for (float speed : {1.0f, 60.0f, 200.0f}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        const BotRun quick = PlayFromFreshFolder(2, 1.2f, static_cast<int>(60 * 60 * 8 / speed) + 60, store, speed);
        const BotRun slow = PlayFromFreshFolder(1, 40.0f, static_cast<int>(60 * 60 * 4 / speed) + 60, store, speed);
        ASSERT_EQ(quick.status, 0);
        ASSERT_EQ(slow.status, 0);
        std::vector<std::string> lines = quick.lines;
        lines.insert(lines.end(), slow.lines.begin(), slow.lines.end());
        ASSERT_EQ(lines.size(), 3u);
        std::vector<std::string> outcomes;
        for (const std::string& line : lines) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(line, m, kLine)) << line;
            // Seconds are measured in frames, which are 1/60 s at speed 1 but larger above.
            outcomes.push_back(m[1].str() + " tiles " + m[2].str() + " taps " + m[3].str() + " " + m[5].str());
        }
        EXPECT_EQ(outcomes.back().substr(outcomes.back().size() - 7), "timeout");
        if (atOne.empty()) {
            atOne = outcomes;
        } else {
            EXPECT_EQ(outcomes, atOne);
        }
    }
}

TEST(AutoPlayerTest, ALevelThatCannotStartEndsTheRunWithAnError) {
    // A level table without the first level: the game refuses to start it, however often asked.
    const fs::path assets = fs::temp_directory_path() / ("pp_autoplay_assets_" + std::to_string(::getpid()));
    fs::remove_all(assets);
    fs::copy(pptest::GeneratedAssets(), assets, fs::copy_options::recursive);
    std::ofstream(assets / "config" / "levels.csv", std::ios::trunc)
        << "id,level,pairs,command,board\r\nint,int,int,string,string\r\n1,2,2,,2x2:1111\r\n";
    engine::LogCapture log;
    const BotRun run = PlayFromFreshFolder(2, 1.2f, 60 * 60 * 10, {}, 1.0f, assets.string());
    fs::remove_all(assets);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_TRUE(
        log.ContainsPart("Autoplay: level 1 has not started and nothing was on screen to tap for 10 s; giving up"));
}

}  // namespace
}  // namespace app
