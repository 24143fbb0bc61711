#pragma once

#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/media/CanvasViewport.h"

union SDL_Event;

namespace engine::sdl {

// SDL's events as the engine's input: the mouse (and the touches SDL turns into mouse events) is
// the pointer, in canvas units with y up through the letterbox; keys, typed text and the wheel
// pass through. Events the game does not read give nothing.
class SdlInputTranslator {
public:
    static std::optional<InputEvent> Translate(const SDL_Event& event, const CanvasViewport& viewport);
    static Key KeyFromSdl(int keycode);
};

}  // namespace engine::sdl
