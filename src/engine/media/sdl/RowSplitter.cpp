/*
 * Hands the second half of a row range to one lasting worker, runs the first half on the caller,
 * then waits for both. Job, range and flags pass between them under one mutex.
 */
#include "engine/media/sdl/RowSplitter.h"

#include <system_error>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A web page is served without cross-origin isolation: no threads.
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
}  // namespace

RowSplitter::~RowSplitter() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // sleeping.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void RowSplitter::Run(int from, int to, long pixelsPerRow, const std::function<void(int, int)>& job) {
    // At 1000 pixels a row, 98 rows stay here and 99 are split.
    if (!kThreads || to - from < 2 || pixelsPerRow * (to - from) < kMinPixels) {
        if (to > from) job(from, to);
        return;
    }
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Loop(); });
        } catch (const std::system_error& e) {
            Log::Warning("No second thread for blending ({}); blending on one", e.what());
            job(from, to);
            return;
        }
    }
    // Rows 10 to 15 split at 12: two here, three on the worker.
    const int middle = from + (to - from) / 2;
    {
        std::lock_guard lock(mutex_);
        job_ = &job, from_ = middle, to_ = to, busy_ = true;
    }
    wake_.notify_one();
    job(from, middle);
    std::unique_lock lock(mutex_);
    // The worker holds a pointer to the caller's job, so returning earlier would leave it
    // dangling.
    done_.wait(lock, [this] { return !busy_; });
    job_ = nullptr;
}

void RowSplitter::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Testing busy_ catches a job posted before this thread first waits.
        wake_.wait(lock, [this] { return stopping_ || (job_ != nullptr && busy_); });
        if (stopping_) return;
        const auto* job = job_;
        const int from = from_, to = to_;
        lock.unlock();
        (*job)(from, to);
        lock.lock();
        busy_ = false;
        done_.notify_one();
    }
}

}  // namespace engine::sdl
