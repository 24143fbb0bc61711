/*
 * Lists item kinds as fixed 32-bit values, with None as zero.
 */
#pragma once

#include <cstdint>

namespace LinkSystem {

enum class ChessItemType : std::int32_t { None = 0, Hammer = 1, RedPacket = 2 };

}  // namespace LinkSystem
