#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::sdl {

// Runs a job over a range of rows in two halves at once, the second on a thread of its own
// (started on first use): the software renderer's big blends touch a screen's worth of memory,
// and one core moves only so much of it a millisecond. Rows must not depend on each other; one
// caller at a time, and a job must not run another.
class RowSplitter {
public:
    RowSplitter() = default;
    ~RowSplitter();
    RowSplitter(const RowSplitter&) = delete;
    RowSplitter& operator=(const RowSplitter&) = delete;

    // job(from, to) over [from, to), returning when all of it is done; with fewer pixels than
    // kMinPixels in all (`pixelsPerRow` a row) it runs here alone.
    void Run(int from, int to, long pixelsPerRow, const std::function<void(int, int)>& job);

    // Below this many pixels a second thread costs more than it saves.
    static constexpr long kMinPixels = 96 * 1024;

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int, int)>* job_ = nullptr;
    int from_ = 0, to_ = 0;
    bool busy_ = false, stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::sdl
