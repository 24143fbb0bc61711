#pragma once
// Puts the real side of every seam of the game in place. A lower layer asks a higher one through
// an interface it holds (the windows ask level play and the economy, level play and the economy
// ask the windows, the economy reads the player's record); only this top layer sees both sides.
// Called at start-up and wherever a run starts afresh; tests that put a stand-in in place put
// back what Install returned, or call this.
class GameSeams {
public:
    static void InstallReal();
};
