#pragma once

#include <functional>

#include "engine/media/CanvasViewport.h"

union SDL_Event;

namespace engine::sdl {

// Drains SDL's event queue once per frame: input goes to the engine's Input, a close request to
// the platform's Quit, a window size change to `onResize`.
class SdlEventPump {
public:
    std::function<void()> onResize;

    // Pointer positions are mapped through the viewport in force.
    void SetViewport(const CanvasViewport& viewport) { viewport_ = viewport; }
    const CanvasViewport& viewport() const { return viewport_; }

    // Returns the number of events handled.
    int Pump();
    void Handle(const SDL_Event& event);

private:
    CanvasViewport viewport_;
};

}  // namespace engine::sdl
