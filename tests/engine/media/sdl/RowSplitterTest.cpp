// The software renderer's second blending thread: under ThreadSanitizer too.
#include "engine/media/sdl/RowSplitter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace engine::sdl {
namespace {

// Every row is done once and only once, small jobs on the caller's thread alone, big ones also
// on the second thread, over many runs in a row (the thread is reused) and with a job of no rows.
TEST(RowSplitter, DoesEveryRowOnceAndBigJobsOnTwoThreads) {
    struct Case {
        int from, to;
        long pixelsPerRow;
        size_t threads;
    };
    const Case cases[] = {{0, 0, 1000, 0},   {5, 6, 1L << 20, 1}, {0, 100, 10, 1},
                          {0, 1280, 720, 2}, {3, 1003, 720, 2},   {0, 2, RowSplitter::kMinPixels, 2}};
    RowSplitter splitter;
    for (int run = 0; run < 50; ++run) {
        for (const Case& c : cases) {
            std::vector<std::atomic<int>> done(static_cast<size_t>(c.to) + 1);
            std::mutex mutex;
            std::set<std::thread::id> threads;
            splitter.Run(c.from, c.to, c.pixelsPerRow, [&](int from, int to) {
                for (int y = from; y < to; ++y) ++done[static_cast<size_t>(y)];
                std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            });
            for (int y = 0; y <= c.to; ++y)
                ASSERT_EQ(done[static_cast<size_t>(y)], y >= c.from && y < c.to ? 1 : 0) << "row " << y;
            EXPECT_EQ(threads.size(), c.threads) << c.from << ".." << c.to;
            if (c.threads == 1) {
                EXPECT_TRUE(threads.count(std::this_thread::get_id()));
            }
        }
    }
}

}  // namespace
}  // namespace engine::sdl
