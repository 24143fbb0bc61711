/*
 * Times the update and render parts of frames and turns the collected records into a text report
 * or a line of JSON. BeginFrame takes a sample of running totals, the render calls add up their
 * time, and EndFrame stores the differences as one frame. The order matters: render time must fall
 * between BeginFrame and EndFrame, since BeginFrame resets it. The reports only read the stored
 * frames, so they can be repeated.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>

#include "engine/store/SettingsStore.h"

namespace app {
namespace {

struct Summary {
    double median = 0, p99 = 0, worst = 0;
};

// Nearest-rank percentiles.
Summary Summarize(std::vector<double> values) {
    Summary s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    // The rank counts from 1, hence the final minus one. With 10 values, 0.5 gives rank 5, the
    // fifth smallest, and 0.99 gives 9.9, rounded up to rank 10, the largest. The clamp keeps the
    // index within the vector.
    const auto rank = [&](double q) {
        const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
        return values[std::clamp<std::size_t>(i, 1, values.size()) - 1];
    };
    s.median = rank(0.5);
    s.p99 = rank(0.99);
    s.worst = values.back();
    return s;
}

}  // namespace

// Reads totals that keep growing, so a single sample means little and only the difference of two
// describes a frame. A clock or usage call that fails leaves its fields at zero.
FrameStats::Sample FrameStats::Take() {
    Sample s;
    const auto store = engine::SettingsStore::Totals();
    s.storeMs = store.ms;
    s.storeWrites = static_cast<long>(store.count);
    timespec cpu{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu) == 0) {
        s.cpuMs = static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
    }
#ifndef __EMSCRIPTEN__  // a browser tells nothing of its scheduling
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0) {
        s.waits = usage.ru_nvcsw;
        s.preemptions = usage.ru_nivcsw;
        s.majorFaults = usage.ru_majflt;
    }
#endif
    return s;
}

void FrameStats::BeginFrame() {
    began_ = Take();
    // Read after the sample, so the cost of taking it is not counted as update time.
    frameBegan_ = Clock::now();
    renderMs_ = 0;
}

void FrameStats::EndFrame(float gameTime, bool firstOfScene) {
    Frame f;
    f.renderMs = renderMs_;
    // Update is whatever render did not take: 20 ms elapsed with 5 ms of render gives 15 ms. The
    // elapsed time is read before the closing sample, which keeps that cost out too.
    f.updateMs = std::max(0.0, Ms(Clock::now() - frameBegan_) - renderMs_);
    f.gameTime = gameTime;
    f.firstOfScene = firstOfScene;
    const Sample now = Take();
    f.storeMs = now.storeMs - began_.storeMs;
    f.storeWrites = now.storeWrites - began_.storeWrites;
    f.cpuMs = now.cpuMs - began_.cpuMs;
    f.waits = now.waits - began_.waits;
    f.preemptions = now.preemptions - began_.preemptions;
    f.majorFaults = now.majorFaults - began_.majorFaults;
    frames_.push_back(f);
}

void FrameStats::PrintSlow(std::ostream& out) const {
    std::vector<const Frame*> slow;
    std::size_t slowFirst = 0, byRender = 0, byUpdate = 0, byStore = 0, offCpu = 0;
    for (const Frame& f : frames_) {
        // A frame of exactly kSlowMs is not slow.
        if (f.totalMs() <= kSlowMs) continue;
        if (f.firstOfScene) {
            ++slowFirst;
            continue;
        }
        slow.push_back(&f);
        // Each slow frame counts once here, a tie going to render. The two counts below are
        // independent and may overlap: a 20 ms frame counts for the store from 5 ms of writes, and
        // as off the CPU below 10 ms of CPU time.
        ++(f.renderMs >= f.updateMs ? byRender : byUpdate);
        if (f.storeMs >= f.totalMs() / 4) ++byStore;
        if (f.cpuMs < f.totalMs() / 2) ++offCpu;
    }
    if (slow.empty() && slowFirst == 0) return;
    out << fmt::format(
        "  frames over {:.0f} ms after a scene's first: {} (mostly render {}, mostly update {}; a quarter or more "
        "in store writes {}; under half on the CPU {}); a scene's first: {}\n",
        kSlowMs, slow.size(), byRender, byUpdate, byStore, offCpu, slowFirst);
    if (slow.empty()) return;
    // The early return above guarantees an element to dereference.
    const Frame* worstUpdate = *std::max_element(
        slow.begin(), slow.end(), [](const Frame* a, const Frame* b) { return a->updateMs < b->updateMs; });
    out << fmt::format("  the longest update of them: {:.3f} ms at game time {:.2f} s (store {} writes {:.3f} ms)\n",
                       worstUpdate->updateMs, worstUpdate->gameTime, worstUpdate->storeWrites, worstUpdate->storeMs);
    // The worst of them, told in the order they came.
    if (slow.size() > kSlowListed) {
        // Only moves the longest kSlowListed frames to the front, in no particular order, which is
        // enough before the cut.
        std::nth_element(slow.begin(), slow.begin() + kSlowListed, slow.end(),
                         [](const Frame* a, const Frame* b) { return a->totalMs() > b->totalMs(); });
        slow.resize(kSlowListed);
    }
    // Sorts by address, which is the order of arrival because the pointers all lead into the
    // contiguous frames_. Nothing may be appended to frames_ while they are held.
    std::sort(slow.begin(), slow.end());
    out << fmt::format("  the {} worst of them:\n", slow.size());
    for (const Frame* f : slow) {
        out << fmt::format(
            "    at {:.2f} s: {:.3f} ms (update {:.3f}, render {:.3f}); store {} writes {:.3f} ms; cpu {:.3f} ms; "
            "{} waits, {} preempted, {} major faults\n",
            f->gameTime, f->totalMs(), f->updateMs, f->renderMs, f->storeWrites, f->storeMs, f->cpuMs, f->waits,
            f->preemptions, f->majorFaults);
    }
}

std::string FrameStats::SummaryJson() const {
    std::vector<double> update, render;
    double worst = 0, worstLater = 0;
    std::size_t over = 0;
    for (const Frame& f : frames_) {
        update.push_back(f.updateMs);
        render.push_back(f.renderMs);
        worst = std::max(worst, f.totalMs());
        // Frames that open a scene still count in the medians and the overall worst above, but not
        // in the two figures below.
        if (f.firstOfScene) continue;
        worstLater = std::max(worstLater, f.totalMs());
        if (f.totalMs() > kSlowMs) ++over;
    }
    // Doubled braces print as single ones in the format string.
    return fmt::format(R"({{"frames":{},"updateMedianMs":{:.3f},"renderMedianMs":{:.3f},"worstMs":{:.3f},)"
                       R"("worstAfterFirstMs":{:.3f},"overAfterFirst":{}}})",
                       frames_.size(), Summarize(update).median, Summarize(render).median, worst, worstLater, over);
}

void FrameStats::Print(std::ostream& out) const {
    std::vector<double> update, render;
    update.reserve(frames_.size());
    render.reserve(frames_.size());
    const Frame* worst = nullptr;
    const Frame* worstLater = nullptr;  // the worst frame that is not a scene's first
    for (const Frame& f : frames_) {
        update.push_back(f.updateMs);
        render.push_back(f.renderMs);
        if (!worst || f.totalMs() > worst->totalMs()) worst = &f;
        if (!f.firstOfScene && (!worstLater || f.totalMs() > worstLater->totalMs())) worstLater = &f;
    }
    const Summary u = Summarize(update), r = Summarize(render);
    out << fmt::format("Frame stats: {} frames\n", frames_.size());
    out << fmt::format("  update ms: median {:.3f}, p99 {:.3f}, worst {:.3f}\n", u.median, u.p99, u.worst);
    out << fmt::format("  render ms: median {:.3f}, p99 {:.3f}, worst {:.3f}\n", r.median, r.p99, r.worst);
    if (worst) {
        out << fmt::format("  worst frame: {:.3f} ms (update {:.3f}, render {:.3f}) at game time {:.2f} s{}\n",
                           worst->totalMs(), worst->updateMs, worst->renderMs, worst->gameTime,
                           worst->firstOfScene ? ", a scene's first frame" : "");
    }
    // The pointers differ only when the overall worst frame is a scene's first; otherwise both
    // loops' strict comparisons settle on the same frame and the line would repeat.
    if (worstLater && worstLater != worst) {
        out << fmt::format(
            "  worst frame after a scene's first: {:.3f} ms (update {:.3f}, render {:.3f}) at game "
            "time {:.2f} s\n",
            worstLater->totalMs(), worstLater->updateMs, worstLater->renderMs, worstLater->gameTime);
    }
    PrintSlow(out);
}

}  // namespace app
