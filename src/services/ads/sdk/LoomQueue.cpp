/*
 * Collects actions from different threads and runs them in batches on the thread that drains. Both
 * lists are touched only under the mutex, while the actions themselves run after it is released.
 */
#include "services/ads/sdk/LoomQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace ZOR {

void LoomQueue::Queue(Action action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void LoomQueue::Queue(Action action, double seconds) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    // With the latest drain at 10.0, a delay of 0.5 is due at 10.5 and runs in the first drain at
    // or after that time.
    delayed_.push_back({now_.load() + seconds, std::move(action)});
}

void LoomQueue::Drain(double now) {
    // Stored before the actions run, so a delay queued by one of them counts from this drain.
    now_.store(now);
    std::vector<Action> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(actions_);
        auto it = delayed_.begin();
        for (Delayed& d : delayed_) {
            if (d.due <= now) {
                ready.push_back(std::move(d.action));
            } else {
                *it++ = std::move(d);
            }
        }
        delayed_.erase(it, delayed_.end());
    }
    // Outside the lock: an action may queue more.
    for (const Action& action : ready) RunLogged(action);
}

std::size_t LoomQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size() + delayed_.size();
}

void LoomQueue::RunLogged(const Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error("Loom: a main-thread action threw: {}", e.what());
    } catch (...) {
        engine::Log::Error("Loom: a main-thread action threw");
    }
}

}  // namespace ZOR
