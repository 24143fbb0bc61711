#pragma once

#include <functional>

#include "foundation/singleton/VireoSingleton.h"
#include "services/ads/sdk/LoomQueue.h"
#include "services/ads/sdk/LoomWorkers.h"

namespace ZOR {

// The main-thread dispatcher: SDK threads queue work here and it runs on the main thread, in
// the frame after, from the scene object "Loom" that survives scene switches. Delayed actions
// count unscaled game time, so a paused game still receives its answers.
class Loom : public VireoSingleton<Loom> {
public:
    // From any thread.
    static void QueueOnMainThread(std::function<void()> action);
    static void QueueOnMainThread(std::function<void()> action, float seconds);
    // Main thread: makes sure the dispatcher exists. Queued actions wait until it does.
    static void StartUp();
    // Off the main thread, at most LoomWorkers::kMaxThreads at a time.
    static void RunAsync(std::function<void()> action);

    static LoomQueue& Queue();

protected:
    void Update() override;
};

}  // namespace ZOR
