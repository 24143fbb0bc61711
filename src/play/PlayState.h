#pragma once
// Level play keeps some state in statics (it outlives scene switches, as the game flow expects).
// A new headless run — a test, a level tool — starts from these defaults.
class PlayState {
public:
    static void Reset();
};
