#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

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

void FrameStats::EndFrame(float gameTime, bool firstOfScene) {
    Frame f;
    f.renderMs = renderMs_;
    f.updateMs = std::max(0.0, Ms(Clock::now() - frameBegan_) - renderMs_);
    f.gameTime = gameTime;
    f.firstOfScene = firstOfScene;
    frames_.push_back(f);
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
    if (worstLater && worstLater != worst) {
        out << fmt::format(
            "  worst frame after a scene's first: {:.3f} ms (update {:.3f}, render {:.3f}) at game "
            "time {:.2f} s\n",
            worstLater->totalMs(), worstLater->updateMs, worstLater->renderMs, worstLater->gameTime);
    }
}

}  // namespace app
