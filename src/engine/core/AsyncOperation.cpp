/*
 * Runs completion callbacks once, when the operation is done.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (!fn) return;
    if (done_)
        fn();
    else
        completed_.push_back(std::move(fn));
}

void AsyncOperation::MarkDone() {
    if (done_) return;
    // Set first, so OnCompleted called from a callback runs its function at once.
    done_ = true;
    progress_ = 1.0f;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& fn : callbacks) fn();
}

}  // namespace engine
