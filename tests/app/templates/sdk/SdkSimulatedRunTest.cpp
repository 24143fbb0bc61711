// The bot playing with the SDK's reward service, headless on the simulated clock, as a separate
// process started in the game scene with saved progress: the SDK's real-time answers hold game
// time, so the stored play time matches the game time, and each window is answered with one tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "engine/store/SettingsStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(SdkSimulatedRun, PlayTimeFollowsGameTimeAndEachWindowTakesOneTap) {
    ASSERT_TRUE(fs::exists(pptest::GameBinary()));
    TempFolder tmp;
    {
        // A checked player at the third level who has not had the first big red packet yet.
        engine::SettingsStore store(tmp.Path() / engine::SettingsStore::kFileName);
        store.SetInt("agree", 1);
        store.SetInt("RealNameAuth", 1);
        store.SetString("gameGameSave+SaveData", R"({"level":2})");
    }
    // In the sanitizer build LeakSanitizer's exit check faults inside the VM's threads, as in
    // this program (NoLeakCheckAtExit.cpp); every access is still checked.
    ASSERT_EQ(pptest::RunGame({"--headless", "--reward-service", "sdk", "--scene", "Game", "--autoplay", "2",
                               "--data-dir", tmp.Path().string()},
                              {"ASAN_OPTIONS=detect_leaks=0"}),
              0);

    std::ifstream log(tmp / "pairpath.log");
    float gameSeconds = -1;
    std::map<std::string, int> taps;
    bool sdk = false;
    const std::regex stopped(R"(Stopped after \d+ frames, ([0-9.]+) s of game time)");
    const std::regex tap(R"re(Autoplay: taps "(\w+)" on (\w+))re");
    for (std::string line; std::getline(log, line);) {
        std::smatch m;
        if (std::regex_search(line, m, stopped)) gameSeconds = std::stof(m[1]);
        if (std::regex_search(line, m, tap)) ++taps[m[2].str() + " " + m[1].str()];
        sdk = sdk || line.find("SDK onMoneyChanged") != std::string::npos;
        EXPECT_EQ(line.find("repeated"), std::string::npos) << line;
    }
    ASSERT_TRUE(sdk) << "the SDK answered";
    ASSERT_GT(gameSeconds, 5);
    // The first big red packet: opened once, its money collected once.
    EXPECT_EQ(taps, (std::map<std::string, int>{{"UIGetMoney collect", 1}, {"UIGetRedpacket open", 1}}));

    engine::SettingsStore store(tmp.Path() / engine::SettingsStore::kFileName);
    std::smatch m;
    const std::string record = store.GetString("recpacket_data");
    ASSERT_TRUE(std::regex_search(record, m, std::regex(R"re("todayPlaySeconds":(\d+))re"))) << record;
    EXPECT_NEAR(std::stof(m[1]), gameSeconds, 1.0f) << "play time counted as a player would";
    EXPECT_NE(store.GetString("gameGameSave+SaveData").find(R"("level":4)"), std::string::npos)
        << "both levels were played from the game scene's home";
}

}  // namespace
