// A drag recorded on the World scene, replayed headless through the game's own loop: the orbit
// camera turns by the drag, and the frame after it shows the diorama from another side.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/RunReset.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/random/PlatformRandom.h"
#include "tools/assets/AssetFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Ten moves of 30 pixels to the right over the table, from 1 s to 1.5 s, released at 1.6 s.
const fs::path kDrag = fs::path(PP_SOURCE_DIR) / "tests/app/recordings/world-drag.jsonl";

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Share of pixels whose colour differs by more than a rounding step.
double ChangedShare(const pptest::Picture& a, const pptest::Picture& b) {
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 2) {
                ++changed;
                break;
            }
        }
    }
    return static_cast<double>(changed) / static_cast<double>(a.rgba.size() / 4);
}

class WorldReplayTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pp_world_replay_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    struct Run {
        float yawBefore = -1;  // just before the drag begins
        float yawAtEnd = -1;
        pptest::Picture early, late;
    };

    // The World scene headless with screenshots before and well after the drag, replaying
    // `replay` (none when empty) and recording the input to `recording`.
    Run Play(const std::string& name, const fs::path& replay, const fs::path& recording = {}) {
        app::RunReset();
        // The quadtree's drifting bodies start where the seed puts them: the same in both runs.
        NxaUtils::PlatformRandom::SetSeed(19);
        AppOptions o;
        o.headless = true;
        o.dataDir = (dir / name).string();
        o.assetsDir = pptest::GeneratedAssets().string();
        o.scene = "World";
        o.replayInput = replay.string();
        o.recordInput = recording.string();
        const fs::path early = dir / (name + "-early.png"), late = dir / (name + "-late.png");
        o.shots = {{early.string(), 0.9f}, {late.string(), 3.0f}};
        Run run;
        // The pivot's turn as the frame ends, after the orbit camera eased it.
        engine::ScopedHook watch(engine::FramePhase::EndOfFrame, [&run] {
            const engine::GameObject* pivot = engine::GameObject::Find("Pivot");
            if (!pivot) return;
            const float yaw = pivot->transform().localEulerAngles().y;
            if (engine::Time::unscaledTime() < 0.99f) run.yawBefore = yaw;
            run.yawAtEnd = yaw;
        });
        EXPECT_EQ(Application(o).Run(), 0);
        run.early = pptest::LoadPng(early);
        run.late = pptest::LoadPng(late);
        return run;
    }

    fs::path dir;
};

TEST_F(WorldReplayTest, ARecordedDragTurnsTheViewAndTheFrameAfterItDiffers) {
    const fs::path again = dir / "again.jsonl";
    const Run still = Play("still", {});
    const Run turned = Play("turned", kDrag, again);

    EXPECT_NEAR(still.yawBefore, 0, 1e-4f);
    EXPECT_NEAR(still.yawAtEnd, 0, 1e-4f) << "nothing turns the view without input";
    EXPECT_NEAR(turned.yawBefore, 0, 1e-4f);
    // 300 pixels at a fifth of a degree each, eased in by 3 s.
    EXPECT_NEAR(turned.yawAtEnd, 60, 0.05f);

    ASSERT_EQ(still.late.rgba.size(), turned.late.rgba.size());
    ASSERT_FALSE(still.late.rgba.empty());
    // Before the drag the two runs show the same frame; after it most of the diorama moved.
    EXPECT_LT(ChangedShare(still.early, turned.early), 0.001);
    EXPECT_GT(ChangedShare(still.late, turned.late), 0.15);

    // The game writes the drag back as it read it: pointer events round-trip through a recording.
    const std::string written = Read(again);
    ASSERT_EQ(written.rfind(R"({"type":"start")", 0), 0u) << "a recording opens with its start: " << written;
    EXPECT_EQ(written.substr(written.find('\n') + 1), Read(kDrag));
}

}  // namespace
}  // namespace app
