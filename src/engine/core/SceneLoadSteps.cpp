/*
 * Queues load work and runs it in order, one limited slice per call, with plain steps wrapped as
 * pieces that finish in one call so that a single list and cursor serve both kinds.
 */
#include "engine/core/SceneLoadSteps.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void SceneLoadSteps::Add(Step step) {
    if (step)
        steps_.push_back([step = std::move(step)] {
            step();
            return true;
        });
}

void SceneLoadSteps::AddInPieces(Piece piece) {
    if (piece) steps_.push_back(std::move(piece));
}

void SceneLoadSteps::RunSlice(Seconds budget, bool atLeastOne) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    for (int run = 0; !Done(); ++run) {
        const auto stepBegan = Clock::now();
        if (piecesPerSlice > 0) {
            if (!atLeastOne || run >= piecesPerSlice) break;
        } else if ((run > 0 || !atLeastOne) && Seconds(stepBegan - began) + last_ > budget) {
            // With a 3 ms budget and a first piece of 2 ms, 2 + 2 exceeds 3, so no second piece
            // starts.
            break;
        }
        // A failed step costs its own work only; the load goes on.
        try {
            if (steps_[next_]()) ++next_;
        } catch (const std::exception& e) {
            // Without this, a piece that throws would be called again and could hold up the load
            // for good.
            ++next_;
            Log::Error("A scene load step failed: {}", e.what());
        }
        last_ = Clock::now() - stepBegan;
    }
}

float SceneLoadSteps::Progress() const {
    return steps_.empty() ? 1.0f : static_cast<float>(next_) / static_cast<float>(steps_.size());
}

}  // namespace engine
