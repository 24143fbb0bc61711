#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// Per-frame wall times of the update and render work, summed up at the end of a run: count,
// median, 99th percentile and worst in milliseconds, and the game time of the worst frame. A
// scene's first frame is counted too but also reported apart, since it builds the scene. Other
// frames over kSlowMs are counted by what took the time, and the worst kSlowListed listed with
// what they spent: settings store writes, the main thread's CPU time, and how often it waited or
// was preempted (wall time far above CPU time is waiting, not work).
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
    const std::vector<Frame>& frames() const { return frames_; }
    // A frame measured elsewhere (a replayed log, a test).
    void Add(const Frame& frame) { frames_.push_back(frame); }

private:
    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    struct Sample {
        double storeMs = 0, cpuMs = 0;
        long storeWrites = 0, waits = 0, preemptions = 0, majorFaults = 0;
    };
    static Sample Take();
    void PrintSlow(std::ostream& out) const;

    Clock::time_point frameBegan_{}, renderBegan_{};
    Sample began_;
    double renderMs_ = 0;
    std::vector<Frame> frames_;
};

}  // namespace app
