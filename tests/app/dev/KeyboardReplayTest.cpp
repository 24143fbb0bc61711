// A keyboard session, recorded as --record-input writes it, replayed headless through the input
// path: it clears the first level, and replaying its recording reproduces it event for event.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// Level 1 is a 2 x 2 board of one picture. The level starts by itself about 3 s in; Esc pauses
// it and Esc again closes the pause window through its continue button; Space and Enter tap the
// tile under the cursor, which starts at the bottom left; after the last pair the first red
// packet window is opened with Enter and its money window collected with Enter.
const char* const kSession[] = {
    R"({"t":4.5,"frame":270,"type":"key_down","key":"Escape"})",
    R"({"t":4.6,"frame":276,"type":"key_up","key":"Escape"})",
    R"({"t":5.5,"frame":330,"type":"key_down","key":"Escape"})",
    R"({"t":5.6,"frame":336,"type":"key_up","key":"Escape"})",
    R"({"t":6.5,"frame":390,"type":"key_down","key":"Space"})",
    R"({"t":6.6,"frame":396,"type":"key_up","key":"Space"})",
    R"({"t":7,"frame":420,"type":"key_down","key":"Right"})",
    R"({"t":7.1,"frame":426,"type":"key_up","key":"Right"})",
    R"({"t":7.5,"frame":450,"type":"key_down","key":"Return"})",
    R"({"t":7.6,"frame":456,"type":"key_up","key":"Return"})",
    R"({"t":8.5,"frame":510,"type":"key_down","key":"W"})",
    R"({"t":8.6,"frame":516,"type":"key_up","key":"W"})",
    R"({"t":9,"frame":540,"type":"key_down","key":"Space"})",
    R"({"t":9.1,"frame":546,"type":"key_up","key":"Space"})",
    R"({"t":9.5,"frame":570,"type":"key_down","key":"A"})",
    R"({"t":9.6,"frame":576,"type":"key_up","key":"A"})",
    R"({"t":10,"frame":600,"type":"key_down","key":"Return"})",
    R"({"t":10.1,"frame":606,"type":"key_up","key":"Return"})",
    R"({"t":14,"frame":840,"type":"key_down","key":"Return"})",
    R"({"t":14.1,"frame":846,"type":"key_up","key":"Return"})",
    R"({"t":16,"frame":960,"type":"key_down","key":"Return"})",
    R"({"t":16.1,"frame":966,"type":"key_up","key":"Return"})",
};

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class KeyboardReplayTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pp_keys_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A player who agreed and passed the real-name check, in a folder of their own.
    fs::path PlayerFolder(const std::string& name) const {
        const fs::path data = dir / name;
        fs::create_directories(data);
        engine::SettingsStore store(data / engine::SettingsStore::kFileName);
        store.SetInt("agree", 1);
        store.SetInt("RealNameAuth", 1);
        return data;
    }

    // Replays `session` headless on a fresh player's folder, recording the input to `recording`;
    // the saved record afterwards.
    std::string Replay(const fs::path& session, const fs::path& recording, const std::string& folder) {
        app::RunReset();
        NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
        engine::SettingsStore::ResetShared();
        AppOptions o;
        o.headless = true;
        o.dataDir = PlayerFolder(folder).string();
        o.assetsDir = pptest::GeneratedAssets().string();
        o.replayInput = session.string();
        o.recordInput = recording.string();
        o.frames = 60 * 20;
        std::ostringstream out;
        EXPECT_EQ(Application(o, out).Run(), 0);
        engine::SettingsStore::ResetShared();
        engine::SettingsStore store(fs::path(o.dataDir) / engine::SettingsStore::kFileName);
        return store.GetString("gameGameSave+SaveData", "");
    }

    fs::path dir;
};

TEST_F(KeyboardReplayTest, ARecordedKeyboardSessionClearsTheFirstLevelAndReplaysExactly) {
    const fs::path session = dir / "session.jsonl";
    {
        std::ofstream out(session);
        for (const char* line : kSession) out << line << '\n';
    }
    const fs::path first = dir / "first.jsonl", second = dir / "second.jsonl";
    {
        engine::LogCapture log;
        const std::string save = Replay(session, first, "a");
        EXPECT_NE(save.find("\"level\":1,"), std::string::npos) << "on to the second level: " << save;
        EXPECT_NE(save.find("\"firstFinishLevels\":[1]"), std::string::npos) << save;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Keyboard: presses \"close\"")) << "Esc left the pause";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Keyboard: presses \"open\""));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Keyboard: presses \"collect\""));
    }
    const std::string recorded = Read(first);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), '\n'), std::size(kSession) + 1)
        << "a start line and the events";

    // The recording, replayed on a fresh folder, plays the same session: the same events in the
    // same frames, and the same outcome.
    const std::string save = Replay(first, second, "b");
    EXPECT_EQ(Read(second), recorded);
    EXPECT_NE(save.find("\"level\":1,"), std::string::npos) << save;
}

}  // namespace
}  // namespace app
