#pragma once

#include <cstdint>

namespace NxaUtils {

// How a named pool grows when at most one object rests in it.
enum class PoolInflationType : std::int32_t { INCREMENT = 0, DOUBLE = 1 };

}  // namespace NxaUtils
