/*
 * Runs queued actions on threads that are started on demand and then kept for reuse. Run adds to
 * the queue and wakes a worker; the queue, idle count and stop flag share one mutex.
 */
#include "services/ads/sdk/LoomWorkers.h"

#include <exception>

#include "engine/core/Log.h"

namespace ZOR {

// Blocks until the workers have also finished the actions still waiting.
LoomWorkers::~LoomWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void LoomWorkers::Run(std::function<void()> action) {
    if (!action) return;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(action));
        // A new thread only when none is free and the limit allows one.
        if (idle_ == 0 && static_cast<int>(threads_.size()) < kMaxThreads) threads_.emplace_back([this] { Work(); });
    }
    wake_.notify_one();
}

void LoomWorkers::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        // The condition is checked before sleeping, so a notification sent while this worker was
        // busy is not lost.
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        --idle_;
        if (waiting_.empty()) return;  // stopping, nothing left
        std::function<void()> action = std::move(waiting_.front());
        waiting_.pop_front();
        // Released so that actions run in parallel and may call Run themselves.
        lock.unlock();
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error("Loom: a worker action threw: {}", e.what());
        } catch (...) {
            engine::Log::Error("Loom: a worker action threw");
        }
        lock.lock();
    }
}

}  // namespace ZOR
