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

void SceneLoadSteps::RunSlice(Seconds budget) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    Seconds last{0};
    for (int run = 0; !Done(); ++run) {
        const auto stepBegan = Clock::now();
        if (piecesPerSlice > 0 ? run >= piecesPerSlice : run > 0 && Seconds(stepBegan - began) + last > budget) break;
        // A failed step costs its own work only; the load goes on.
        try {
            if (steps_[next_]()) ++next_;
        } catch (const std::exception& e) {
            ++next_;
            Log::Error("A scene load step failed: {}", e.what());
        }
        last = Clock::now() - stepBegan;
    }
}

float SceneLoadSteps::Progress() const {
    return steps_.empty() ? 1.0f : static_cast<float>(next_) / static_cast<float>(steps_.size());
}

}  // namespace engine
