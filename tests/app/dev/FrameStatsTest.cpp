// The end-of-run frame summary: percentiles by nearest rank, the worst frame and its game time, and
// the worst frame once a scene's first frames are set aside.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/dev/FrameStats.h"
#include "app/dev/MsHistogram.h"

namespace {

std::string Printed(const app::FrameStats& stats) {
    std::ostringstream out;
    stats.Print(out);
    return out.str();
}

TEST(FrameStats, SummarizesUpdateAndRenderAndNamesTheWorstFrames) {
    app::FrameStats stats;
    // 100 frames: update 0.1..10 ms, render 0.5 ms; frame 100 is a scene's first at 3 s of game
    // time, frame 99 the worst of the others at 2 s.
    for (int i = 1; i <= 100; ++i) {
        app::FrameStats::Frame f;
        f.updateMs = 0.1 * i;
        f.renderMs = 0.5;
        f.gameTime = i == 100 ? 3.0f : i == 99 ? 2.0f : 0.01f * static_cast<float>(i);
        f.firstOfScene = i == 100;
        stats.Add(f);
    }
    const std::string text = Printed(stats);
    EXPECT_NE(text.find("Frame stats: 100 frames"), std::string::npos) << text;
    EXPECT_NE(text.find("update ms: median 5.000, p99 9.900, worst 10.000"), std::string::npos) << text;
    EXPECT_NE(text.find("render ms: median 0.500, p99 0.500, worst 0.500"), std::string::npos) << text;
    EXPECT_NE(text.find("worst frame: 10.500 ms (update 10.000, render 0.500) at game time 3.00 s, a scene's first"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("worst frame after a scene's first: 10.400 ms (update 9.900, render 0.500) at game time 2.00 s"),
        std::string::npos)
        << text;
}

TEST(FrameStats, ListsEveryFrameOverSixteenMsThatIsNotAScenesFirstWithWhatItSpent) {
    app::FrameStats stats;
    const auto add = [&stats](double update, double render, float at, bool first, double storeMs = 0) {
        app::FrameStats::Frame f;
        f.updateMs = update;
        f.renderMs = render;
        f.gameTime = at;
        f.firstOfScene = first;
        f.storeMs = storeMs;
        f.storeWrites = storeMs > 0 ? 3 : 0;
        f.cpuMs = update + render - storeMs;
        f.waits = storeMs > 0 ? 3 : 0;
        stats.Add(f);
    };
    add(40, 2, 0.5f, true);         // a scene's first: counted, not listed
    add(10, 6, 1.0f, false);        // exactly 16 ms is not over
    add(30, 3, 2.5f, false, 25.5);  // listed, with its store writes
    add(1, 15.5, 4.0f, false);      // listed
    add(0.1, 2, 5.0f, false);
    const std::string text = Printed(stats);
    EXPECT_NE(text.find("frames over 16 ms after a scene's first: 2 (mostly render 1, mostly update 1; a quarter or "
                        "more in store writes 1; under half on the CPU 1); a scene's first: 1"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("the longest update of them: 30.000 ms at game time 2.50 s (store 3 writes 25.500 ms)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("the 2 worst of them:"), std::string::npos) << text;
    EXPECT_NE(text.find("at 2.50 s: 33.000 ms (update 30.000, render 3.000); store 3 writes 25.500 ms; cpu 7.500 ms; "
                        "3 waits, 0 preempted, 0 major faults"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("at 4.00 s: 16.500 ms"), std::string::npos) << text;
    EXPECT_EQ(text.find("at 1.00 s"), std::string::npos) << text;
    EXPECT_EQ(text.find("at 0.50 s"), std::string::npos) << text;
}

// A long run keeps the same memory: only the listed frames are kept, the times go to histograms
// whose long steps stay within 0.4% of the value.
TEST(FrameStats, ALongRunKeepsOnlyTheWorstFramesAndItsPercentilesStayClose) {
    app::FrameStats stats;
    for (int i = 0; i < 200000; ++i) {
        app::FrameStats::Frame f;
        // Every 50th frame 20 ms and up, the last of them the worst at 23.999 ms; the rest 2 ms.
        f.updateMs = i % 50 == 0 ? 20.0 + 0.001 * (i / 50) : 2.0;
        f.renderMs = 0;
        f.cpuMs = f.updateMs;
        f.gameTime = static_cast<float>(i) / 60.0f;
        stats.Add(f);
    }
    EXPECT_EQ(stats.frameCount(), 200000u);
    EXPECT_EQ(stats.keptFrames(), app::FrameStats::kSlowListed);
    const std::string text = Printed(stats);
    EXPECT_NE(text.find("frames over 16 ms after a scene's first: 4000 (mostly render 0, mostly update 4000"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("the 100 worst of them:"), std::string::npos) << text;
    EXPECT_NE(text.find(": 23.999 ms (update 23.999"), std::string::npos) << text;
    EXPECT_NE(text.find(": 23.900 ms (update 23.900"), std::string::npos) << text;  // the 100th worst
    EXPECT_EQ(text.find(": 23.899 ms"), std::string::npos) << text;                 // the 101st
    EXPECT_NE(text.find("update ms: median 2.000, p99 "), std::string::npos) << text;
    EXPECT_NE(text.find("worst 23.999"), std::string::npos) << text;
    EXPECT_NE(text.find("frames after a scene's first: 200000, median 2.000 ms"), std::string::npos) << text;
    EXPECT_NE(text.find("over 4 ms 4000, over 8 ms 4000"), std::string::npos) << text;
}

TEST(MsHistogram, ExactToTheMicrosecondBelowSixteenMsAndWithinAStepAbove) {
    app::MsHistogram h;
    for (double ms : {0.0, 0.001, 3.999, 4.0, 4.001, 16.383}) {
        app::MsHistogram one;
        one.Add(ms);
        EXPECT_DOUBLE_EQ(one.Quantile(0.5), ms) << ms;
    }
    for (double ms : {16.384, 17.0, 50.0, 99.5, 1000.0, 60000.0}) {
        app::MsHistogram one;
        one.Add(ms);
        EXPECT_NEAR(one.Quantile(1.0), ms, ms * 0.004) << ms;
        EXPECT_EQ(one.CountOver(ms * 0.99), 1u) << ms;
        EXPECT_EQ(one.CountOver(ms * 1.01), 0u) << ms;
    }
    for (int i = 1; i <= 1000; ++i) h.Add(i * 0.01);  // 0.01 .. 10 ms
    EXPECT_DOUBLE_EQ(h.Quantile(0.5), 5.0);
    EXPECT_DOUBLE_EQ(h.Quantile(0.999), 9.99);
    EXPECT_EQ(h.CountOver(4.0), 600u);
    EXPECT_EQ(h.CountOver(8.0), 200u);
    app::MsHistogram huge;
    huge.Add(1e9);  // past the last step: counted there, not lost
    EXPECT_EQ(huge.count(), 1u);
    EXPECT_GT(huge.Quantile(1.0), 1e6);
}

TEST(FrameStats, ARunWithoutFramesPrintsACountOfZero) {
    const std::string text = Printed(app::FrameStats());
    EXPECT_NE(text.find("Frame stats: 0 frames"), std::string::npos) << text;
    EXPECT_EQ(text.find("worst frame"), std::string::npos) << text;
}

}  // namespace
