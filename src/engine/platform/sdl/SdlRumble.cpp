/*
 * Finds a haptic device that can rumble and plays simple effects on it. Open starts SDL's haptic
 * subsystem and passes both it and the opened device to the returned object, whose destructor
 * gives them back.
 */
#include "engine/platform/sdl/SdlRumble.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::sdl {

std::unique_ptr<SdlRumble> SdlRumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info("No vibration: SDL haptics unavailable ({})", SDL_GetError());
        return nullptr;
    }
    const int count = SDL_NumHaptics();
    for (int i = 0; i < count; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            const char* name = SDL_HapticName(i);
            Log::Info("Vibration through {}", name ? name : "a haptic device");
            // The constructor is private, so make_unique could not call it.
            return std::unique_ptr<SdlRumble>(new SdlRumble(haptic, name ? name : ""));
        }
        SDL_HapticClose(haptic);
    }
    Log::Info("No vibration: no haptic device that can rumble");
    // Balances the SDL_InitSubSystem above, as no object was made to do it later.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlRumble::~SdlRumble() {
    // The device is closed before the subsystem it belongs to is shut down.
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlRumble::Play(float strength, std::uint32_t milliseconds) {
    return SDL_HapticRumblePlay(haptic_, std::clamp(strength, 0.0f, 1.0f), milliseconds) == 0;
}

}  // namespace engine::sdl
