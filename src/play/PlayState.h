#pragma once
// One run of the game: a test, a level tool or a headless game starts a fresh one. The run state
// of play, the economy and the home screen goes back to its defaults, and the objects the run
// made on first use (the save, the economy manager, the parsed tables) go with it.
class PlayState {
public:
    static void Reset();
};
