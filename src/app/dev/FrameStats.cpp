/*
 * Measures what each frame spends on update and render, and reports it as text or JSON. BeginFrame
 * samples running totals and the clock; EndFrame samples again, takes the differences and hands
 * the frame to Add, which keeps the histograms, the worst frames and the counts of slow ones that
 * the printing methods read. BeginRender and EndRender go between the two, since BeginFrame clears
 * the render time that EndFrame takes off the wall time. CPU and scheduling figures belong to the
 * calling thread, so both ends of a frame must run on the same one.
 */
#include "app/dev/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>

#include "engine/store/SettingsStore.h"

namespace app {
// The figures are running totals, so only the difference of two samples means anything. A clock or
// usage call that fails leaves its fields at zero.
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
    // Read after the sample, as EndFrame reads the clock before its own, so that the cost of
    // sampling stays out of the frame's time.
    frameBegan_ = Clock::now();
    renderMs_ = 0;
}

void FrameStats::EndFrame(float gameTime, bool firstOfScene) {
    Frame f;
    f.renderMs = renderMs_;
    // Update is not timed itself: it is whatever wall time was not spent in render. A frame of 10
    // ms with 4 ms of render gives 6 ms of update.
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
    Add(f);
}

void FrameStats::Add(const Frame& f) {
    update_.Add(f.updateMs);
    render_.Add(f.renderMs);
    // The worst are told as measured, not as their histogram steps.
    maxUpdate_ = std::max(maxUpdate_, f.updateMs);
    maxRender_ = std::max(maxRender_, f.renderMs);
    // A tie keeps the earlier frame, here and for the other worst ones.
    if (!worst_ || f.totalMs() > worst_->totalMs()) worst_ = f;
    if (!f.firstOfScene) {
        later_.Add(f.totalMs());
        if (!worstLater_ || f.totalMs() > worstLater_->totalMs()) worstLater_ = f;
    }
    // Taken after the frame was counted, so the first frame is number 1.
    const std::uint64_t number = update_.count();
    // A frame of exactly kSlowMs is not slow.
    if (f.totalMs() <= kSlowMs) return;
    if (f.firstOfScene) {
        ++slowFirst_;
        return;
    }
    ++slowCount_;
    // These two split the slow frames between them, a tie going to render; the two below may
    // overlap with them. A frame of 20 ms with render 12, update 8, store 5 and CPU 9 counts in
    // byRender_, byStore_ (5 >= 5) and offCpu_ (9 < 10).
    ++(f.renderMs >= f.updateMs ? byRender_ : byUpdate_);
    if (f.storeMs >= f.totalMs() / 4) ++byStore_;
    if (f.cpuMs < f.totalMs() / 2) ++offCpu_;
    if (!worstSlowUpdate_ || f.updateMs > worstSlowUpdate_->updateMs) worstSlowUpdate_ = f;
    if (slow_.size() == kSlowListed) {
        // Worse puts the least slow kept frame at the front, so one comparison tells whether the
        // new frame belongs in a full list.
        if (f.totalMs() <= slow_.front().frame.totalMs()) return;
        // pop_heap moves the front to the back, where pop_back can drop it; the rest stays a heap.
        std::pop_heap(slow_.begin(), slow_.end(), Worse);
        slow_.pop_back();
    }
    slow_.push_back({f, number});
    std::push_heap(slow_.begin(), slow_.end(), Worse);
}

void FrameStats::PrintSlow(std::ostream& out) const {
    if (slowCount_ == 0 && slowFirst_ == 0) return;
    out << fmt::format(
        "  frames over {:.0f} ms after a scene's first: {} (mostly render {}, mostly update {}; a quarter or more "
        "in store writes {}; under half on the CPU {}); a scene's first: {}\n",
        kSlowMs, slowCount_, byRender_, byUpdate_, byStore_, offCpu_, slowFirst_);
    if (slowCount_ == 0) return;
    // Set whenever slowCount_ is above zero, since Add updates both for the same frames.
    const Frame& u = *worstSlowUpdate_;
    out << fmt::format("  the longest update of them: {:.3f} ms at game time {:.2f} s (store {} writes {:.3f} ms)\n",
                       u.updateMs, u.gameTime, u.storeWrites, u.storeMs);
    // The worst of them, told in the order they came.
    std::vector<Kept> slow = slow_;
    // Sorts a copy, because slow_ itself must stay a heap for later calls of Add.
    std::sort(slow.begin(), slow.end(), [](const Kept& a, const Kept& b) { return a.number < b.number; });
    out << fmt::format("  the {} worst of them:\n", slow.size());
    for (const Kept& k : slow) {
        const Frame& f = k.frame;
        out << fmt::format(
            "    at {:.2f} s: {:.3f} ms (update {:.3f}, render {:.3f}); store {} writes {:.3f} ms; cpu {:.3f} ms; "
            "{} waits, {} preempted, {} major faults\n",
            f.gameTime, f.totalMs(), f.updateMs, f.renderMs, f.storeWrites, f.storeMs, f.cpuMs, f.waits, f.preemptions,
            f.majorFaults);
    }
}

std::string FrameStats::SummaryJson() const {
    // Doubled braces print as single ones in fmt.
    return fmt::format(R"({{"frames":{},"updateMedianMs":{:.3f},"renderMedianMs":{:.3f},"worstMs":{:.3f},)"
                       R"("worstAfterFirstMs":{:.3f},"overAfterFirst":{}}})",
                       update_.count(), update_.Quantile(0.5), render_.Quantile(0.5), worst_ ? worst_->totalMs() : 0.0,
                       worstLater_ ? worstLater_->totalMs() : 0.0, slowCount_);
}

void FrameStats::Print(std::ostream& out) const {
    out << fmt::format("Frame stats: {} frames\n", update_.count());
    out << fmt::format("  update ms: median {:.3f}, p99 {:.3f}, worst {:.3f}\n", update_.Quantile(0.5),
                       update_.Quantile(0.99), maxUpdate_);
    out << fmt::format("  render ms: median {:.3f}, p99 {:.3f}, worst {:.3f}\n", render_.Quantile(0.5),
                       render_.Quantile(0.99), maxRender_);
    if (worst_) {
        out << fmt::format("  worst frame: {:.3f} ms (update {:.3f}, render {:.3f}) at game time {:.2f} s{}\n",
                           worst_->totalMs(), worst_->updateMs, worst_->renderMs, worst_->gameTime,
                           worst_->firstOfScene ? ", a scene's first frame" : "");
    }
    // When the worst frame of all was not a scene's first, it is this same frame and was printed
    // just above.
    if (worstLater_ && worst_->firstOfScene) {
        out << fmt::format(
            "  worst frame after a scene's first: {:.3f} ms (update {:.3f}, render {:.3f}) at game "
            "time {:.2f} s\n",
            worstLater_->totalMs(), worstLater_->updateMs, worstLater_->renderMs, worstLater_->gameTime);
    }
    if (later_.count() > 0) {
        out << fmt::format(
            "  frames after a scene's first: {}, median {:.3f} ms, p99.9 {:.3f} ms; over 4 ms {}, over 8 ms {}\n",
            later_.count(), later_.Quantile(0.5), later_.Quantile(0.999), later_.CountOver(4.0), later_.CountOver(8.0));
    }
    PrintSlow(out);
}

}  // namespace app
