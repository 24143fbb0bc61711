#pragma once
// Process-wide engine state. Start() attaches the systems around the core to the frame loop, in
// this order: input (the frame's events become its state, then Input::onFrame), the UI's event
// system and the key router (both on Input::onFrame, in that order), tweens (their own phase) and
// the audio backend (end of frame). Stop() resets and detaches them in reverse; Start() may follow
// again. Without Start() frames run, but no input, UI event, tween or sound advances.
// Reset() returns the engine to a fresh start (between tests and runs): every object is destroyed
// with its callbacks, scenes and their builders are dropped, coroutines and delayed calls end,
// Time restarts, the wall clock follows the system again, registered templates and gizmo lines
// are forgotten; the attached systems stay attached and clear their own state from onReset().
#include "engine/core/Signal.h"

namespace engine {

class Engine {
public:
    // False, doing nothing, when the engine is already started.
    static bool Start();
    static void Stop();
    static bool started();
    static void Reset();
    static Signal<>& onReset();
};

}  // namespace engine
