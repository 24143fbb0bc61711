#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ZOR {

// Loom's worker threads: actions run off the main thread, at most kMaxThreads at a time; the
// rest wait their turn. The caller never blocks. A throwing action is logged as an error.
class LoomWorkers {
public:
    static constexpr int kMaxThreads = 8;

    ~LoomWorkers();
    void Run(std::function<void()> action);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    bool stopping_ = false;
};

}  // namespace ZOR
