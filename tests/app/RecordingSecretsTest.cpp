// What a player types into the real-name form (a name, an identity number) never reaches an input
// recording in the clear; the replay types stand-ins of the same kinds, which pass the form.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/store/SettingsStore.h"
#include "support/FileBytes.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"
#include "tools/assets/AssetFolder.h"

namespace {

TEST(RecordingSecrets, NamesAndIdNumbersAreRecordedMaskedAndReplayedAsStandIns) {
    ASSERT_TRUE(std::filesystem::exists(pptest::GameBinary())) << pptest::GameBinary();
    TempFolder tmp;
    const auto recording = tmp / "run.jsonl";
    const std::string assets = pptest::GeneratedAssets().string();
    // The bot types a name and the standard's sample number into the form of a new player.
    ASSERT_EQ(pptest::RunGame({"--headless", "--autoplay", "1", "--assets", assets, "--data-dir",
                               (tmp / "played").string(), "--record-input", recording.string()}),
              0);
    const std::string text = FileBytes(recording);
    EXPECT_EQ(text.find("测试玩家"), std::string::npos);
    EXPECT_EQ(text.find("11010519491231002X"), std::string::npos);
    EXPECT_NE(text.find(R"("type":"text","masked":"name","length":4)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("type":"text","masked":"id","length":18)"), std::string::npos);

    ASSERT_EQ(pptest::RunGame({"--headless", "--assets", assets, "--data-dir", (tmp / "replayed").string(),
                               "--replay-input", recording.string()}),
              0);
    engine::SettingsStore replayed(tmp / "replayed" / engine::SettingsStore::kFileName);
    EXPECT_EQ(replayed.GetInt("RealNameAuth", 0), 1) << "the stand-ins passed the real-name form";
}

}  // namespace
