#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/dev/MsHistogram.h"

namespace app {

// Per-frame wall times of the update and render work, summed up at the end of a run: count,
// median, 99th percentile and worst in milliseconds, and the game time of the worst frame. A
// scene's first frame is counted too but also reported apart, since it builds the scene. Other
// frames over kSlowMs are counted by what took the time, and the worst kSlowListed listed with
// what they spent: settings store writes, the main thread's CPU time, and how often it waited or
// was preempted (wall time far above CPU time is waiting, not work). Memory stays the same however
// long the run: the times go into histograms, and only the worst frames are kept.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kSlowMs = 16.0;
    static constexpr std::size_t kSlowListed = 100;

    void BeginFrame();
    void BeginRender() { renderBegan_ = Clock::now(); }
    void EndRender() { renderMs_ += Ms(Clock::now() - renderBegan_); }
    // gameTime: the unscaled game time at the end of the frame; firstOfScene: a scene began in it.
    void EndFrame(float gameTime, bool firstOfScene);

    void Print(std::ostream& out) const;
    // The figures a page reads: {"frames", "updateMedianMs", "renderMedianMs", "worstMs",
    // "worstAfterFirstMs", "overAfterFirst"} (frames over kSlowMs that are not a scene's first).
    std::string SummaryJson() const;

    struct Frame {
        double updateMs = 0, renderMs = 0;
        float gameTime = 0;
        bool firstOfScene = false;
        double storeMs = 0, cpuMs = 0;
        long storeWrites = 0, waits = 0, preemptions = 0, majorFaults = 0;
        double totalMs() const { return updateMs + renderMs; }
    };
    // A frame measured elsewhere (a replayed log, a test).
    void Add(const Frame& frame);
    std::uint64_t frameCount() const { return update_.count(); }
    // Frames kept for the list of slow ones: never more than kSlowListed.
    std::size_t keptFrames() const { return slow_.size(); }

private:
    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    struct Sample {
        double storeMs = 0, cpuMs = 0;
        long storeWrites = 0, waits = 0, preemptions = 0, majorFaults = 0;
    };
    static Sample Take();
    void PrintSlow(std::ostream& out) const;
    struct Kept {
        Frame frame;
        std::uint64_t number = 0;  // in the order they came
    };
    static bool Worse(const Kept& a, const Kept& b) { return a.frame.totalMs() > b.frame.totalMs(); }

    Clock::time_point frameBegan_{}, renderBegan_{};
    Sample began_;
    double renderMs_ = 0;
    MsHistogram update_, render_;
    double maxUpdate_ = 0, maxRender_ = 0;
    MsHistogram later_;  // the whole frame, a scene's first left out
    std::optional<Frame> worst_, worstLater_, worstSlowUpdate_;
    std::vector<Kept> slow_;  // a heap: the least slow of the kept ones on top
    std::size_t slowCount_ = 0, slowFirst_ = 0, byRender_ = 0, byUpdate_ = 0, byStore_ = 0, offCpu_ = 0;
};

}  // namespace app
