// The console in the game process: --console lines run once the game scene has started, their
// answers on the run's output, and the open console drawn into a headless screenshot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/Application.h"
#include "engine/core/LogCapture.h"
#include "foundation/singleton/Singleton.h"
#include "services/ads/BaseRPAdManager.h"
#include "tools/assets/AssetFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class ConsoleRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pp_console_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
    }
    void TearDown() override {
        fs::remove_all(dir);
        NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
    }
    AppOptions Headless() const {
        AppOptions o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        o.assetsDir = pptest::GeneratedAssets().string();
        o.scene = "Game";
        return o;
    }
    // Mean brightness (0..255) of the rows [from, to) of a picture.
    static double Brightness(const pptest::Picture& p, int from, int to) {
        double sum = 0;
        for (int y = from; y < to; ++y) {
            for (int x = 0; x < p.w; ++x) {
                const size_t i = (static_cast<size_t>(y) * p.w + x) * 4;
                sum += (p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2]) / 3.0;
            }
        }
        return sum / (static_cast<double>(to - from) * p.w);
    }
    fs::path dir;
};

TEST_F(ConsoleRunTest, ConsoleLinesRunInOrderOnceTheGameSceneIsUpWithTheirAnswersOnTheOutput) {
    AppOptions o = Headless();
    o.console = {"level 3", "nonsense", "seed 9"};
    std::ostringstream out;
    engine::LogCapture log;
    ASSERT_EQ(Application(o, out).Run(), 0);
    EXPECT_EQ(out.str(),
              "> level 3\n"
              "level 3: saved and started (the HUD shows level 4)\n"
              "> nonsense\n"
              "unknown command \"nonsense\"; \"help\" lists the commands\n"
              "> seed 9\n"
              "seed 9: the shared random source starts again from it (a level start seeds it anew)\n");
    // The answers are log lines too.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "level 3: saved and started (the HUD shows level 4)"));
}

TEST_F(ConsoleRunTest, AHeadlessScreenshotShowsTheOpenConsoleOverTheLevel) {
    AppOptions o = Headless();
    o.console = {"level 4", "show"};
    o.shots = {{(dir / "open.png").string(), 2.0f}};
    std::ostringstream out;
    ASSERT_EQ(Application(o, out).Run(), 0);
    o.console = {"level 4"};
    o.shots = {{(dir / "closed.png").string(), 2.0f}};
    ASSERT_EQ(Application(o, out).Run(), 0);

    const auto open = pptest::LoadPng(dir / "open.png"), closed = pptest::LoadPng(dir / "closed.png");
    ASSERT_EQ(open.h, 1280);
    // The console's dark window covers the upper half; the level shows below it.
    EXPECT_LT(Brightness(open, 40, 600), 0.5 * Brightness(closed, 40, 600));
    EXPECT_GT(Brightness(open, 700, 1280), 2 * Brightness(open, 40, 600));
}

}  // namespace
}  // namespace app
