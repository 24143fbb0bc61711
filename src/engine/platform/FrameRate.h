#pragma once

namespace engine {

// The frame rate the game asks for; 0 leaves the choice to the main loop (60 a second, or the
// display's rate when it paces frames).
class FrameRate {
public:
    static int target() { return Target(); }
    // Negative values count as 0.
    static void SetTarget(int framesPerSecond) { Target() = framesPerSecond > 0 ? framesPerSecond : 0; }

private:
    static int& Target() {
        static int target = 0;
        return target;
    }
};

}  // namespace engine
