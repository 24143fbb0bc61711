#include "services/ads/sdk/LoomWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/LogCapture.h"

using ZOR::LoomWorkers;

namespace {

TEST(LoomWorkersTest, RunsEveryActionOffTheCallerWithAtMostEightAtATime) {
    constexpr int kActions = 40;
    std::atomic<int> running{0}, most{0}, done{0}, onCaller{0};
    const auto caller = std::this_thread::get_id();
    {
        LoomWorkers workers;
        for (int i = 0; i < kActions; ++i) {
            workers.Run([&] {
                if (std::this_thread::get_id() == caller) onCaller.fetch_add(1);
                const int now = running.fetch_add(1) + 1;
                for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                running.fetch_sub(1);
                done.fetch_add(1);
            });
        }
    }  // waits for the queued actions
    EXPECT_EQ(done.load(), kActions);
    EXPECT_EQ(onCaller.load(), 0);
    EXPECT_LE(most.load(), LoomWorkers::kMaxThreads);
    EXPECT_EQ(most.load(), LoomWorkers::kMaxThreads) << "the workers never all ran together";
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
