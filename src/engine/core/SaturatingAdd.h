#pragma once

#include <limits>

namespace engine {

// Adds to a stored counter without signed overflow: a counter read back near the limit stops there.
constexpr int SaturatingAdd(int value, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine
