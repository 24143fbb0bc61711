// Runs of the game as separate processes from copies of one player's folder: a level deals the
// same board in every process, and a recorded session replays to the same pixels every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"
#include "tools/assets/AssetFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of the game's log that contain `part`, without their time stamps.
std::vector<std::string> LogLines(const fs::path& data, const std::string& part) {
    std::vector<std::string> out;
    std::ifstream in(data / "pairpath.log");
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.find(part); at != std::string::npos) out.push_back(line.substr(at));
    return out;
}

class ReproducibleRunTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(pptest::GameBinary())) << pptest::GameBinary();
        // A player who agreed and passed the real-name check.
        fs::create_directories(tmp / "player");
        engine::SettingsStore store(tmp / "player" / engine::SettingsStore::kFileName);
        store.SetInt("agree", 1);
        store.SetInt("RealNameAuth", 1);
    }
    // A fresh copy of the player's folder.
    fs::path Copy(const std::string& name) const {
        fs::copy(tmp / "player", tmp / name, fs::copy_options::recursive);
        return tmp / name;
    }
    std::vector<std::string> Args(const fs::path& data, std::vector<std::string> more) const {
        std::vector<std::string> args{"--headless", "--data-dir", data.string(), "--assets",
                                      pptest::GeneratedAssets().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    TempFolder tmp;
};

TEST_F(ReproducibleRunTest, TwoProcessesStartingTheSameLevelsDealTheSameBoards) {
    // A level of the table, one beyond it (its row picked by the seed) and one with items.
    const std::vector<std::string> levels{"--scene",   "Game",      "--console", "level 3",  "--console",
                                          "level 400", "--console", "level 12",  "--frames", "30"};
    std::vector<std::vector<std::string>> deals;
    for (const char* name : {"a", "b"}) {
        const fs::path data = Copy(name);
        ASSERT_EQ(pptest::RunGame(Args(data, levels)), 0) << name;
        deals.push_back(LogLines(data, "dealt: "));
    }
    ASSERT_EQ(deals[0].size(), 4u) << "the saved level at start, then the three asked for";
    EXPECT_EQ(deals[0], deals[1]);
}

TEST_F(ReproducibleRunTest, ARecordingReplayedTwiceGivesByteIdenticalScreenshots) {
    // Level 1 starts by itself about 3 s in: the cursor walks its 2 x 2 board and links both
    // pairs, the first red packet window opens and its money window is collected.
    const fs::path session = tmp / "session.jsonl";
    {
        std::ofstream out(session);
        const char* keys[] = {"Space", "Right", "Return", "W", "Space", "A", "Return"};
        float t = 4.5f;
        for (const char* key : keys) {
            out << R"({"t":)" << t << R"(,"frame":0,"type":"key_down","key":")" << key << "\"}\n";
            out << R"({"t":)" << t + 0.1f << R"(,"frame":0,"type":"key_up","key":")" << key << "\"}\n";
            t += 0.5f;
        }
        for (float at : {12.0f, 14.0f}) {
            out << R"({"t":)" << at << R"(,"frame":0,"type":"key_down","key":"Return"})"
                << "\n";
            out << R"({"t":)" << at + 0.1f << R"(,"frame":0,"type":"key_up","key":"Return"})"
                << "\n";
        }
    }
    // Moments with the cursor on the board, the red packet window up, and the next level dealt.
    const std::vector<std::string> times{"6.2", "11", "16"};
    auto shots = [&](const std::string& run) {
        std::vector<std::string> args{"--frames", "1000"};
        for (const std::string& at : times)
            args.insert(args.end(), {"--screenshot", (tmp / (run + "-" + at + ".png")).string(), "--at", at});
        return args;
    };
    const fs::path recording = tmp / "recording.jsonl";
    std::vector<std::string> first = Args(Copy("first"), shots("first"));
    first.insert(first.end(), {"--replay-input", session.string(), "--record-input", recording.string()});
    ASSERT_EQ(pptest::RunGame(first), 0);
    ASSERT_EQ(Read(recording).rfind(R"({"type":"start","seed":)", 0), 0u) << Read(recording);

    for (const char* run : {"again", "third"}) {
        std::vector<std::string> args = Args(Copy(run), shots(run));
        args.insert(args.end(), {"--replay-input", recording.string()});
        ASSERT_EQ(pptest::RunGame(args), 0) << run;
    }
    for (const std::string& at : times) {
        const std::string original = Read(tmp / ("first-" + at + ".png"));
        ASSERT_GT(original.size(), 1000u) << at;
        EXPECT_TRUE(Read(tmp / ("again-" + at + ".png")) == original) << "replay differs from the session at " << at;
        EXPECT_TRUE(Read(tmp / ("third-" + at + ".png")) == original) << "second replay differs at " << at;
    }
    // The session really played: the level was cleared and the next one dealt.
    EXPECT_EQ(LogLines(tmp / "third", "Level 2 dealt: ").size(), 1u);
}

}  // namespace
