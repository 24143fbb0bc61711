/*
 * Names four movement directions with fixed integer values, 0 to 3.
 */
#pragma once

namespace LinkSystem {

enum class MoveDirection { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

}  // namespace LinkSystem
