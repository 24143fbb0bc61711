// Numbers in the theme are sizes of pictures the game makes: one far out of range (a font size of
// 100,000 made label pictures of gigabytes) falls back to the shipped size, and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/FileBytes.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"
#include "tools/assets/AssetFolder.h"

namespace {

TEST(ThemeSizes, AFontSizeOutOfRangeFallsBackWithALogLine) {
    namespace fs = std::filesystem;
    TempFolder tmp;
    const fs::path assets = tmp / "assets";
    fs::copy(pptest::GeneratedAssets(), assets, fs::copy_options::recursive);
    std::string theme = FileBytes(assets / "theme.json");
    const auto at = theme.find("\"title\": 56");
    ASSERT_NE(at, std::string::npos) << theme;
    theme.replace(at, 11, "\"title\": 100000");
    std::ofstream(assets / "theme.json") << theme;

    ASSERT_EQ(pptest::RunGame({"--headless", "--scene", "Game", "--frames", "60", "--assets", assets.string(),
                               "--data-dir", (tmp / "data").string()}),
              0);
    const std::string log = FileBytes(tmp / "data" / "pairpath.log");
    EXPECT_NE(log.find("theme.json: font size \"title\" = 100000 is not a number from 1 to 400; 56 is used"),
              std::string::npos)
        << log;
}

}  // namespace
