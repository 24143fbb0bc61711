#pragma once

namespace NxaNative::Vibrations {

// The accelerometer as the shake detector reads it. Its own file because the input header still
// declares vector types of its own that clash with the scene headers' ones.
class Accelerometer {
public:
    // Sideways acceleration of this frame, in g.
    static float X();
};

}  // namespace NxaNative::Vibrations
