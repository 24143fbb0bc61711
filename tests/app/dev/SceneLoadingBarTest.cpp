// A developer start in a scene with load steps: a bar that fills, then the scene.
#include "app/dev/SceneLoadingBar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tools/assets/AssetFolder.h"

namespace fs = std::filesystem;

namespace {

// One sample taken as a frame ends. The sign of fill tells whether the bar was there: zero or more
// is its width, below zero means it was not found.
struct Seen {
    std::string scene;
    float fill = -1;  // -1: no bar
};

// Runs the whole application headless in the given scene and returns the samples in frame order.
// The folder is emptied first, so a second call in the same process does not start on the data of
// the first.
std::vector<Seen> StartIn(const std::string& scene, int frames) {
    const fs::path dir = fs::temp_directory_path() / ("pp_loading_bar_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    app::AppOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.assetsDir = pptest::GeneratedAssets().string();
    o.scene = scene;
    o.frames = frames;
    std::vector<Seen> seen;
    engine::ScopedHook watch(engine::FramePhase::EndOfFrame, [&seen] {
        Seen s{engine::SceneManager::GetActiveScene().name()};
        // Looked up afresh in each frame, since the bar comes and goes during the run.
        if (const engine::GameObject* fill = engine::GameObject::Find("SceneLoadingBar/track/fill"))
            s.fill = fill->GetComponent<engine::RectTransform>()->sizeDelta().x;
        seen.push_back(s);
    });
    EXPECT_EQ(app::Application(o).Run(), 0);
    fs::remove_all(dir);
    return seen;
}

TEST(SceneLoadingBarTest, TheWorldAndTheGalleryOpenBehindABarThatFillsAndGoes) {
    for (const char* scene : {"World", "Gallery"}) {
        SCOPED_TRACE(scene);
        const std::vector<Seen> seen = StartIn(scene, 90);
        ASSERT_FALSE(seen.empty());
        EXPECT_NE(seen.front().scene, scene) << "the first frame shows the bar, not the whole scene";
        EXPECT_GE(seen.front().fill, 0);
        // Finds the first frame in which the asked scene is active; the samples before it belong
        // to the bar.
        size_t at = 0;
        while (at < seen.size() && seen[at].scene != scene) ++at;
        ASSERT_LT(at, seen.size()) << "the scene never opened";
        EXPECT_GT(at, 2u) << "its pictures load over several frames";
        // Equal widths are allowed between neighbouring frames; the check after the loop demands
        // that the bar grew overall.
        for (size_t i = 1; i < at; ++i) EXPECT_GE(seen[i].fill, seen[i - 1].fill) << "frame " << i;
        EXPECT_GT(seen[at - 1].fill, seen.front().fill);
        EXPECT_LE(seen[at - 1].fill, app::SceneLoadingBar::kWidth);
        for (size_t i = at; i < seen.size(); ++i) EXPECT_LT(seen[i].fill, 0) << "frame " << i;
    }
}

// The counterpart: this scene is active in the very first sample, with no bar.
TEST(SceneLoadingBarTest, TheGameSceneStillOpensInTheFirstFrame) {
    const std::vector<Seen> seen = StartIn("Game", 2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().scene, "Game");
    EXPECT_LT(seen.front().fill, 0);
}

}  // namespace
