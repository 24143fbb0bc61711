// The end-of-run frame summary: percentiles by nearest rank, the worst frame and its game time, and
// the worst frame once a scene's first frames are set aside.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/FrameStats.h"

namespace {

std::string Printed(const app::FrameStats& stats) {
    std::ostringstream out;
    stats.Print(out);
    return out.str();
}

TEST(FrameStats, SummarizesUpdateAndRenderAndNamesTheWorstFrames) {
    app::FrameStats stats;
    // 100 frames: update 1..100 ms, render 0.5 ms; frame 100 is a scene's first at 3 s of game
    // time, frame 99 the worst of the others at 2 s.
    for (int i = 1; i <= 100; ++i) {
        app::FrameStats::Frame f;
        f.updateMs = i;
        f.renderMs = 0.5;
        f.gameTime = i == 100 ? 3.0f : i == 99 ? 2.0f : 0.01f * static_cast<float>(i);
        f.firstOfScene = i == 100;
        stats.Add(f);
    }
    const std::string text = Printed(stats);
    EXPECT_NE(text.find("Frame stats: 100 frames"), std::string::npos) << text;
    EXPECT_NE(text.find("update ms: median 50.000, p99 99.000, worst 100.000"), std::string::npos) << text;
    EXPECT_NE(text.find("render ms: median 0.500, p99 0.500, worst 0.500"), std::string::npos) << text;
    EXPECT_NE(text.find("worst frame: 100.500 ms (update 100.000, render 0.500) at game time 3.00 s, a scene's first"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("worst frame after a scene's first: 99.500 ms (update 99.000, render 0.500) at game time 2.00 s"),
        std::string::npos)
        << text;
}

TEST(FrameStats, ARunWithoutFramesPrintsACountOfZero) {
    const std::string text = Printed(app::FrameStats());
    EXPECT_NE(text.find("Frame stats: 0 frames"), std::string::npos) << text;
    EXPECT_EQ(text.find("worst frame"), std::string::npos) << text;
}

}  // namespace
