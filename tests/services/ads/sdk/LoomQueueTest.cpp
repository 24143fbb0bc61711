// The queue between the SDK's threads and the main thread: under ThreadSanitizer too.
#include "services/ads/sdk/LoomQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"

using ZOR::LoomQueue;

namespace {

TEST(LoomQueueTest, ADelayedActionWaitsForItsTimeAndImmediateOnesRunFirstInQueueOrder) {
    LoomQueue queue;
    std::vector<int> ran;
    // This first drain sets the queue's clock to 10.0, and the delay below counts from there: 10.0
    // + 0.5 is due at 10.5.
    queue.Drain(10.0);
    // Queued first but expected last, so that plain queue order cannot pass the test.
    queue.Queue([&] { ran.push_back(3); }, 0.5);
    queue.Queue([&] { ran.push_back(1); });
    queue.Queue([&] { ran.push_back(2); });
    queue.Drain(10.4);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // Exactly the due time: an action runs when its time is reached, not only once it has passed.
    queue.Drain(10.5);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(LoomQueueTest, AnActionQueuedWhileDrainingWaitsForTheNextDrain) {
    LoomQueue queue;
    int inner = 0;
    // If the inner action ran in the same drain, an action that queues itself again would keep the
    // main thread there for good.
    queue.Queue([&] { queue.Queue([&] { ++inner; }); });
    queue.Drain(0.0);
    EXPECT_EQ(inner, 0);
    // The same time again: the inner action waits for another call, not for the clock to move.
    queue.Drain(0.0);
    EXPECT_EQ(inner, 1);
}

TEST(LoomQueueTest, AThrowingActionIsLoggedAndTheOthersStillRun) {
    engine::LogCapture log;
    LoomQueue queue;
    int ran = 0;
    queue.Queue([&] { ++ran; });
    // Placed between two counting actions, to show that neither the one before nor the one after
    // is lost.
    queue.Queue([] { throw std::runtime_error("late listener"); });
    queue.Queue([&] { ++ran; });
    queue.Drain(0.0);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loom: a main-thread action threw: late listener"));
}

// Many threads queue immediate and delayed actions while the main thread drains: every action
// runs once, on the draining thread, immediate ones in each thread's order, delayed ones never
// before their time.
TEST(LoomQueueTest, ManyThreadsQueueingWhileTheMainThreadDrains) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 400;
    LoomQueue queue;
    // Atomic because producers read it while the main thread writes it.
    std::atomic<double> lastDrain{0.0};
    std::atomic<int> ran{0};
    // These vectors have no lock, as actions should run on the draining thread alone. One that ran
    // elsewhere would also be a data race for ThreadSanitizer to report.
    std::vector<std::vector<int>> order(kThreads);
    std::vector<int> early;
    std::vector<int> offThread;
    const auto mainThread = std::this_thread::get_id();
    // A plain double is enough: the drain loop writes it and the actions read it on the same
    // thread. Producers use lastDrain instead.
    double now = 0.0;

    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // t and i are copied, since the loop has moved on by the time the action runs.
                auto check = [&, t, i] {
                    if (std::this_thread::get_id() != mainThread) offThread.push_back(t);
                    order[t].push_back(i);
                    ran.fetch_add(1);
                };
                if (i % 2 == 0) {
                    queue.Queue(check);
                } else {
                    // Odd i give delays of 0 to 6 ms: 1 gives 1 ms, 13 gives 6 ms, and 7 gives 0,
                    // which sends a zero delay through the delayed call.
                    const double delay = 0.001 * (i % 7);
                    // A lower bound: lastDrain never runs ahead of the queue's clock, so the real
                    // due time cannot be earlier than this.
                    const double notBefore = lastDrain.load() + delay;
                    queue.Queue(
                        [&, t, notBefore, check] {
                            if (now < notBefore) early.push_back(t);
                            check();
                        },
                        delay);
                }
            }
        });
    }
    // Drain until every producer is done and nothing is left.
    for (int spins = 0; ran.load() < kThreads * kPerThread && spins < 2'000'000; ++spins) {
        // Half a millisecond a pass, so a 6 ms delay stays pending for about twelve drains. The
        // cap on spins turns a lost action into a failed check instead of a hang.
        now += 0.0005;
        queue.Drain(now);
        // Stored after the drain. Stored before it, a producer could count from a time the queue
        // had not yet seen, and a punctual action would be reported as early.
        lastDrain.store(now);
    }
    for (auto& p : producers) p.join();
    // Runs what is left if the loop above stopped at its cap. Steps of 10 ms are longer than the
    // longest delay of 6 ms.
    for (int spins = 0; queue.Pending() > 0 && spins < 1000; ++spins) {
        now += 0.01;
        queue.Drain(now);
    }

    EXPECT_EQ(ran.load(), kThreads * kPerThread);
    EXPECT_TRUE(offThread.empty());
    EXPECT_TRUE(early.empty()) << early.size() << " delayed actions ran early";
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(order[t].size(), static_cast<size_t>(kPerThread));
        // Only even numbers, the immediate actions, must keep their order; delayed ones may land
        // anywhere between them.
        std::vector<int> immediate;
        for (int i : order[t])
            if (i % 2 == 0) immediate.push_back(i);
        EXPECT_TRUE(std::is_sorted(immediate.begin(), immediate.end())) << "thread " << t;
    }
}

}  // namespace
