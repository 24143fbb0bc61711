/*
 * Empties SDL's queue and sends each event to at most one receiver, with quit and resize checked
 * before input.
 */
#include "engine/platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputTranslator.h"
#include "engine/platform/Platform.h"

namespace engine::sdl {

int SdlEventPump::Pump() {
    int n = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Handle(e);
        ++n;
    }
    return n;
}

void SdlEventPump::Handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        Platform::Current().Quit();
        return;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (onResize) onResize();
        return;
    }
    // Events the translator gives no input for are dropped, yet Pump still counts them.
    if (auto input = SdlInputTranslator::Translate(e, viewport_)) Input::Push(std::move(*input));
}

}  // namespace engine::sdl
