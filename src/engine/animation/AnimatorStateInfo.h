#pragma once

#include <string>

namespace engine {

// What a state behaviour is told about the state it belongs to.
struct AnimatorStateInfo {
    std::string name;
    float length = 1.0f;  // seconds of one play
    bool loop = false;
    // Plays so far: 0.5 halfway through the first, 2.1 early in the third; past 1 a state that
    // does not loop holds its last pose.
    float normalizedTime = 0.0f;
};

}  // namespace engine
