#pragma once
// A fresh run of the game in this process, as a new process would start it: the engine (scenes,
// objects, coroutines, time, input, tweens), the event bus, the run state of play, the economy
// and the home screen, the objects a run makes on first use (the save, the economy manager, the
// local reward service and its cash, the parsed tables) and the statics a run leaves behind
// (test stand-ins, loaded links, the pause flag, derived tables). Tests and the headless game
// start and end with it; the settings store and the assets folder are the caller's business.
namespace app {

void RunReset();

}  // namespace app
