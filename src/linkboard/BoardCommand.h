#pragma once

namespace LinkSystem {

// Not read by the command script, which works on command words.
enum class BoardCommand { WAIT = 0, MOVE = 1, UP = 2, DOWN = 3, LEFT = 4, RIGHT = 5, RANDOM = 6, STOP = 7 };

}  // namespace LinkSystem
