#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace ZOR {

// Loom's two queues under one lock: actions for the next drain, and actions due at a time.
// Queueing is safe from any thread; draining is the main thread's.
class LoomQueue {
public:
    using Action = std::function<void()>;

    void Queue(Action action);
    // Due `seconds` after the time of the latest drain.
    void Queue(Action action, double seconds);
    // Runs the immediate actions in queue order, then every delayed one due by `now`, in queue
    // order. Actions queued meanwhile wait for the next drain. A throwing action is logged; the
    // others still run.
    void Drain(double now);
    std::size_t Pending() const;

private:
    struct Delayed {
        double due;
        Action action;
    };

    static void RunLogged(const Action& action);

    mutable std::mutex mutex_;
    std::vector<Action> actions_;
    std::vector<Delayed> delayed_;
    std::atomic<double> now_{0.0};
};

}  // namespace ZOR
