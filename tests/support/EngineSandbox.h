#pragma once

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"

// A fresh engine for one test, driven at 1/60 s per frame.
class EngineSandbox {
public:
    EngineSandbox() { engine::Engine::Reset(); }
    ~EngineSandbox() { engine::Engine::Reset(); }
    EngineSandbox(const EngineSandbox&) = delete;
    EngineSandbox& operator=(const EngineSandbox&) = delete;

    void RunFrames(int frames) { driver_.RunFrames(frames); }
    void RunFor(float seconds) { driver_.RunFor(seconds); }
    float Step() const { return driver_.step(); }

private:
    engine::FixedStepDriver driver_;
};
