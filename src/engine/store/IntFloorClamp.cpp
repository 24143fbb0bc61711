/*
 * Raises ints below the floor up to it, logging and counting each change.
 */
#include "engine/store/IntFloorClamp.h"

#include "engine/core/Log.h"

namespace engine {

void IntFloorClamp::operator()(const char* name, int& value) {
    if (value >= low_) return;
    // Logged before the assignment, while the value read is still there to show.
    Log::Warning("{}: {} {} is out of range; set to {}", key_, name, value, low_);
    value = low_;
    ++changes_;
}

void IntFloorClamp::operator()(const char* name, std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        // With a floor of 0, {3, -2, 0} becomes {3, 0, 0} and counts one change.
        if (values[i] >= low_) continue;
        Log::Warning("{}: {}[{}] {} is out of range; set to {}", key_, name, i, values[i], low_);
        values[i] = low_;
        ++changes_;
    }
}

}  // namespace engine
