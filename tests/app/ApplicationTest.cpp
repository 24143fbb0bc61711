/*
 * Runs the whole application headless inside the test process and judges it from outside: by exit
 * status, written PNGs, log lines and the global state left behind. The fixture gives each test
 * its own temporary folder and a base set of options on generated assets. A LogCapture has to
 * exist before Run() to see that run's messages. Several tests reuse one options object for
 * consecutive runs, so fields set for an earlier run stay in force until they are reset.
 */
#include "app/Application.h"
#include "app/dev/DevWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/media/HeadlessTextMeasurer.h"
#include "engine/media/RecordingRenderer.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/store/DataFolder.h"
#include "engine/tween/Tweens.h"
#include "foundation/csv/CsvHelper.h"
#include "tools/assets/AssetFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("pp_app_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would bring in old saves and
        // screenshots.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Data goes below the test's folder, so a run starts without saved progress and TearDown
    // removes what it stores. Tests add their own way to end the run, such as frames or shots.
    AppOptions Headless() const {
        AppOptions o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        o.assetsDir = pptest::GeneratedAssets().string();
        return o;
    }
    // Pixels of the colour the frame is cleared with (a dark red, 41 13 10).
    static size_t ClearPixels(const pptest::Picture& p) {
        size_t n = 0;
        // Steps one RGBA pixel at a time; an empty picture gives 0.
        for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
            // Each channel may be off by one: 42 12 10 counts, 43 13 10 does not. The condition
            // adds 0 or 1.
            n +=
                std::abs(p.rgba[i] - 41) <= 1 && std::abs(p.rgba[i + 1] - 13) <= 1 && std::abs(p.rgba[i + 2] - 10) <= 1;
        }
        return n;
    }
    fs::path dir;
};

TEST_F(ApplicationTest, HeadlessRunWritesEachScreenshotAtItsTimeAndSize) {
    AppOptions o = Headless();
    // At 60 frames a second this is 1.5 s, enough to reach the screenshot at 1.0 s.
    o.frames = 90;
    o.shots = {{(dir / "start.png").string(), 0.0f}, {(dir / "one.png").string(), 1.0f}};
    ASSERT_EQ(Application(o).Run(), 0);
    for (const char* name : {"start.png", "one.png"}) {
        const auto shot = pptest::LoadPng(dir / name);
        // Without windowGiven the picture is 720x1280, not the 450x800 that the window options
        // default to.
        EXPECT_EQ(shot.w, 720) << name;
        EXPECT_EQ(shot.h, 1280) << name;
        // The test scene's board background covers the canvas: the clear colour shows nowhere.
        EXPECT_EQ(ClearPixels(shot), 0u) << name;
    }
    // The bobbing tile has moved between the two.
    const auto a = pptest::LoadPng(dir / "start.png"), b = pptest::LoadPng(dir / "one.png");
    EXPECT_NE(a.rgba, b.rgba);

    o.windowGiven = true;
    o.windowWidth = 300, o.windowHeight = 300;
    o.frames = -1;  // stops after the last screenshot
    // Replaces the list, so the second run does not write the first two pictures again.
    o.shots = {{(dir / "small.png").string(), 0.5f}};
    ASSERT_EQ(Application(o).Run(), 0);
    const auto small = pptest::LoadPng(dir / "small.png");
    EXPECT_EQ(small.w, 300);
    EXPECT_EQ(small.h, 300);
}

TEST_F(ApplicationTest, MissingAssetsStopAtOnceWithStatusTwoAndAnUnwritableScreenshotFails) {
    AppOptions o = Headless();
    o.autoplay = 3;  // would otherwise play on forever without a level table
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "partial/config");
    // With the level table present, the first file reported as lacking must be the next one. The
    // temporary stream closes at the end of the statement, so the file is complete before the run.
    std::ofstream(dir / "partial/config/levels.csv") << "id,level,pairs,command,board\r\n";
    struct Case {
        fs::path folder;
        std::string names;
    };
    // Three stages: no folder, an empty folder, and one holding a single required file. The comma
    // at the end of the expected text shows that the same message goes on to name more files.
    for (const Case& c : {Case{dir / "missing", "does not exist"}, Case{dir / "empty", "lacks config/levels.csv, "},
                          Case{dir / "partial", "lacks config/SpritePackageCfg.json, "}}) {
        o.assetsDir = c.folder.string();
        engine::LogCapture log;
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(Application(o).Run(), 2) << c.folder;
        // A run that got as far as playing would not end this soon; steady_clock is unaffected by
        // changes to the system time.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
        // One error covers the whole folder, however many files it lacks.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsPart(c.names)) << c.names;
    }

    // Starts from fresh options, dropping autoplay and the incomplete assets folder.
    o = Headless();
    o.scene = "NoSuchScene";
    // Nothing can be created below /proc, so this write fails whatever rights the test has.
    o.shots = {{"/proc/definitely/not/here.png", 0.0f}};
    EXPECT_EQ(Application(o).Run(), 1);
}

TEST_F(ApplicationTest, RecordingsThatCannotBeWrittenStopTheRunAndTimesOutOfReachAreRefused) {
    AppOptions o = Headless();
    o.frames = 600;
    // On Linux this device can be opened, but writing to it fails as on a full disk. That tests a
    // failing write, not a failing open.
    o.recordInput = "/dev/full";
    {
        engine::LogCapture log;
        EXPECT_EQ(Application(o).Run(), 1);
        EXPECT_TRUE(log.ContainsPart("--record-input: writing /dev/full failed; the run stops"));
        // The message for a completed run must be absent, which shows that the failure cut the 600
        // frames short.
        EXPECT_FALSE(log.ContainsPart("Stopped after 600 frames")) << "stopped at once";
    }
    o = Headless();
    const fs::path far = dir / "far.jsonl";
    // The first event is within reach at 0.5 s, frame 30. The second has a valid number for its
    // time, but one no run gets to, so waiting for it would never end.
    std::ofstream(far) << R"({"t":0.5,"frame":30,"type":"key_down","key":"A"})" << '\n'
                       << R"({"t":1e30,"frame":31,"type":"key_up","key":"A"})" << '\n';
    o.replayInput = far.string();
    engine::LogCapture log;
    EXPECT_EQ(Application(o).Run(), 0) << "ends after the last event it can reach";
    EXPECT_TRUE(log.ContainsPart("line 2 skipped: its time 1e+30 s is beyond the run's reach"));
}

// Shutdown undoes every step of start-up, also of a start-up that stopped half way: the process
// (here, the test's) finds its folders, backends and running engine as they were.
TEST_F(ApplicationTest, ARunLeavesTheProcessAsItFoundItAlsoWhenItsStartUpStopped) {
    const fs::path assetsBefore = engine::AssetsFolder::Path();
    const fs::path dataBefore = engine::DataFolder::Path();
    struct Case {
        const char* what;
        std::string assets;
        int status;
    };
    // One start-up completes and one stops at the missing assets; the checks after the run are the
    // same for both.
    for (const Case& c : {Case{"a run", pptest::GeneratedAssets().string(), 0},
                          Case{"missing assets", (dir / "missing").string(), 2}}) {
        SCOPED_TRACE(c.what);
        AppOptions o = Headless();
        o.assetsDir = c.assets;
        o.frames = 5;
        // A level table as a run parses it: the next run must read its own assets' table.
        NxaUtils::EasyCSV::CsvHelper::Create("levels", "id\r\nint\r\n7", true, true);
        {
            engine::LogCapture quiet;
            ASSERT_EQ(Application(o).Run(), c.status);
        }
        // Only the completed run is required to have dropped the table planted above; the Clear
        // below removes it in either case.
        if (c.status == 0) {
            EXPECT_EQ(NxaUtils::EasyCSV::CsvHelper::Get("levels"), nullptr) << "the run's state went";
        }
        NxaUtils::EasyCSV::CsvHelper::Clear();
        EXPECT_EQ(engine::AssetsFolder::Path(), assetsBefore);
        EXPECT_EQ(engine::DataFolder::Path(), dataBefore);
        // dynamic_cast on a pointer gives null for another type, so these lines check which
        // backend is current again, not merely that there is one.
        EXPECT_NE(dynamic_cast<engine::HeadlessPlatform*>(&engine::Platform::Current()), nullptr);
        EXPECT_NE(dynamic_cast<engine::RecordingRenderer*>(&engine::Renderer::Current()), nullptr);
        EXPECT_NE(dynamic_cast<const engine::HeadlessTextMeasurer*>(&engine::TextMeasurer::Current()), nullptr);
        EXPECT_EQ(engine::TextRasterizer::Current(), nullptr);
        // The engine the test started still runs: a tween moves in the next frames.
        EXPECT_TRUE(engine::Engine::started());
        engine::GameObject* mover = engine::GameObject::Create("mover");
        engine::Tweens::LocalMoveX(mover->transform(), 60, 1.0f);
        // Ten frames are about a sixth of the tween's second, so the object is still on its way.
        // Asking only for more than 0 leaves the easing open.
        engine::FixedStepDriver().RunFrames(10);
        EXPECT_GT(mover->transform().localPosition().x, 0.0f);
        engine::Engine::Reset();
    }
}

TEST_F(ApplicationTest, OpenShowsTheNamedWindowOverTheSceneAndRefusesUnknownNames) {
    AppOptions o = Headless();
    o.scene = "Game";
    o.open = "pause";
    // No frame limit is set, so the run ends after this screenshot; the window has to open within
    // these 2 s.
    o.shots = {{(dir / "pause.png").string(), 2.0f}};
    {
        engine::LogCapture log;
        ASSERT_EQ(Application(o).Run(), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "--open pause: opened"));
    }
    // Every listed name opens its window in the game scene.
    o.shots.clear();
    // With the screenshots cleared, a frame count has to end each run instead.
    o.frames = 70;
    for (const std::string& name : DevWindows::Names()) {
        o.open = name;
        engine::LogCapture log;
        ASSERT_EQ(Application(o).Run(), 0) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "--open " + name + ": opened")) << name;
    }
    // Lifts the limit again, so the last run below gets to its screenshot at 2 s.
    o.frames = -1;

    // "list" names every window on stdout, one a line, and opens none.
    {
        o.open = "list";
        std::ostringstream out;
        engine::LogCapture log;
        // The second argument takes the place of stdout. Neither frames nor screenshots are set
        // now, so the run has to end by itself once the names are printed.
        ASSERT_EQ(Application(o, out).Run(), 0);
        std::string expected;
        for (const std::string& name : DevWindows::Names()) expected += name + "\n";
        EXPECT_EQ(out.str(), expected);
        EXPECT_FALSE(log.ContainsPart("opened"));
    }

    o.open = "nope";
    o.shots = {{(dir / "nope.png").string(), 2.0f}};
    engine::LogCapture log;
    // An unknown name is only logged; the scene still runs and the status stays 0.
    ASSERT_EQ(Application(o).Run(), 0);
    // Only the start of the list is compared, so names added after the first two do not break the
    // test.
    EXPECT_TRUE(log.ContainsPart("--open nope: no such window (known: pause, settings"));
}

}  // namespace
}  // namespace app
