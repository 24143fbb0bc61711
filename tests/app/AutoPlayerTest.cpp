#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "tools/assets/AssetFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(AutoPlayerTest, PlaysTwoLevelsFromAFreshDataFolderPastTheConsentWindow) {
    const fs::path dir = fs::temp_directory_path() / ("pp_autoplay_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    AppOptions o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.assetsDir = pptest::GeneratedAssets().string();
    o.autoplay = 2;
    // A ceiling far above what two early levels need (about 2 minutes of game time at speed 1).
    o.frames = 60 * 60 * 8;
    std::ostringstream out;
    ASSERT_EQ(Application(o, out).Run(), 0);
    fs::remove_all(dir);

    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u) << out.str();
    static const std::regex format(
        R"(id (\d+) \d+x\d+ tiles (\d+) taps (\d+) reshuffles \d+ hammer \d+ redpacket \d+ seconds [\d.]+ cleared)");
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, format)) << lines[i];
        // A fresh player starts at the first level and goes on to the next one.
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i)) << lines[i];
        // Every tile was tapped at least once: the board was cleared by taps, not by anything else.
        EXPECT_GE(std::stoi(m[3]), std::stoi(m[2])) << lines[i];
        EXPECT_GT(std::stoi(m[2]), 0) << lines[i];
    }
}

}  // namespace
}  // namespace app
