#include "services/ads/sdk/Loom.h"

#include "engine/core/Time.h"

namespace ZOR {

LoomQueue& Loom::Queue() {
    // Never destroyed: SDK threads may still queue while the process exits.
    static LoomQueue* queue = new LoomQueue;
    return *queue;
}

void Loom::QueueOnMainThread(std::function<void()> action) { Queue().Queue(std::move(action)); }

void Loom::QueueOnMainThread(std::function<void()> action, float seconds) { Queue().Queue(std::move(action), seconds); }

void Loom::StartUp() { GetSingleton(); }

void Loom::RunAsync(std::function<void()> action) {
    // Never destroyed: its threads may be inside an SDK call while the process exits.
    static LoomWorkers* workers = new LoomWorkers;
    workers->Run(std::move(action));
}

void Loom::Update() { Queue().Drain(engine::Time::unscaledTimeAsDouble()); }

}  // namespace ZOR
