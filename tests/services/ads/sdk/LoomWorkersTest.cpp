// Loom's worker threads: under ThreadSanitizer too.
#include "services/ads/sdk/LoomWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/LogCapture.h"

using ZOR::LoomWorkers;

namespace {

// Each action holds its thread until eight run together (or a second passes), so the pool must
// grow to its limit however the threads are scheduled, and a ninth would show.
TEST(LoomWorkersTest, RunsEveryActionOffTheCallerWithAtMostEightAtATime) {
    constexpr int kActions = 40;
    std::atomic<int> running{0}, most{0}, done{0}, onCaller{0};
    std::atomic<bool> allEightSeen{false};
    const auto caller = std::this_thread::get_id();
    {
        LoomWorkers workers;
        for (int i = 0; i < kActions; ++i) {
            workers.Run([&] {
                if (std::this_thread::get_id() == caller) onCaller.fetch_add(1);
                const int now = running.fetch_add(1) + 1;
                // Raises the recorded maximum without a lock. A failed exchange reloads seen, and
                // the loop ends once the value is stored or another thread has recorded one at
                // least as high.
                for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                if (now >= LoomWorkers::kMaxThreads) allEightSeen = true;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
                // The flag stays set, so after the first eight have met, later actions skip this
                // wait.
                while (!allEightSeen && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // Keeps the action running a little longer, so that a ninth thread would overlap
                // and be counted.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                running.fetch_sub(1);
                done.fetch_add(1);
            });
        }
    }  // waits for the queued actions
    EXPECT_EQ(done.load(), kActions);
    EXPECT_EQ(onCaller.load(), 0);
    EXPECT_EQ(most.load(), LoomWorkers::kMaxThreads);
}

TEST(LoomWorkersTest, AThrowingActionIsLoggedAsAnErrorAndTheWorkerGoesOn) {
    engine::LogCapture log;
    std::atomic<int> after{0};
    {
        LoomWorkers workers;
        workers.Run([] { throw std::runtime_error("sdk down"); });
        workers.Run([&] { after.fetch_add(1); });
    }
    EXPECT_EQ(after.load(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loom: a worker action threw: sdk down"));
}

}  // namespace
