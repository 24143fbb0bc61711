/*
 * Keeps one mutex-guarded count of outstanding answers, on which a thread can sleep until it
 * reaches zero.
 */
#include "engine/core/AwaitedAnswers.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int pending = 0;
};

State& S() {
    // Never destroyed: SDK threads may still answer while the process exits.
    static State* state = new State;
    return *state;
}

}  // namespace

void AwaitedAnswers::Expect() {
    std::lock_guard lock(S().mutex);
    ++S().pending;
}

void AwaitedAnswers::Arrived() {
    {
        std::lock_guard lock(S().mutex);
        // An answer that comes after Clear finds 0; going to -1 would make WaitForNone, which
        // tests for exactly 0, time out.
        if (S().pending > 0) --S().pending;
    }
    S().changed.notify_all();
}

int AwaitedAnswers::Pending() {
    std::lock_guard lock(S().mutex);
    return S().pending;
}

bool AwaitedAnswers::WaitForNone(std::chrono::milliseconds timeout) {
    std::unique_lock lock(S().mutex);
    // The count is tested before sleeping too, so nothing pending returns true at once.
    return S().changed.wait_for(lock, timeout, [] { return S().pending == 0; });
}

void AwaitedAnswers::Clear() {
    {
        std::lock_guard lock(S().mutex);
        S().pending = 0;
    }
    S().changed.notify_all();
}

}  // namespace engine
