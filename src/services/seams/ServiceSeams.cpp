/*
 * Keeps a settable clock value, a list of logged lines and a queue of delayed calls in
 * process-wide state. The queue has its own time, which moves only in Tick and is independent of
 * the clock value.
 */
#include "services/seams/ServiceSeams.h"

namespace NxaNative::Seams {
namespace {
std::int64_t gNow = 0;
struct Pending {
    float due;
    std::function<void()> action;
};
float gLoopTime = 0;
std::vector<Pending> gPending;
}  // namespace

void RunLater(float seconds, std::function<void()> action) { gPending.push_back({gLoopTime + seconds, std::move(action)}); }
void Tick(float seconds) {
    gLoopTime += seconds;
    // Due entries leave gPending before the first one runs, because an action may call RunLater
    // and grow that vector. Whatever it adds waits for another Tick, even with zero seconds.
    std::vector<Pending> due;
    std::erase_if(gPending, [&](Pending& p) {
        if (p.due > gLoopTime) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due) p.action();
}
void ClearPending() { gPending.clear(); }

std::int64_t NowLocalMs() { return gNow; }
void SetNowLocalMs(std::int64_t ms) { gNow = ms; }

std::vector<std::string>& LoggedLines() {
    static std::vector<std::string> lines;
    return lines;
}
void LogInfo(std::string_view text) { LoggedLines().emplace_back(text); }
void LogWarning(std::string_view text) { LoggedLines().emplace_back(text); }

}  // namespace NxaNative::Seams
