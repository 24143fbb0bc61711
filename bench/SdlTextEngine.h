/*
 * Construction starts SDL, installs the text services, then empties the engine and shared
 * resources; destruction clears the engine and resources before removing those services. The
 * services are installed through static calls, so only one instance may live at a time. Callers
 * check fonts before using the rest.
 */
#pragma once
// SDL, the TTF fonts, image decoders and a fresh engine for one benchmark; all torn down after.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/media/sdl/TtfTextMeasurer.h"
#include "engine/media/sdl/TtfTextRasterizer.h"
#include "engine/resources/Resources.h"

struct SdlTextEngine {
    std::shared_ptr<engine::sdl::TtfFonts> fonts;  // null when no font could be opened

    SdlTextEngine() {
        SDL_Init(SDL_INIT_EVENTS);
        IMG_Init(IMG_INIT_PNG);
        std::string error;
        fonts = engine::sdl::TtfFonts::Open(&error);
        // The destructor still runs in full after this early return, because the constructor has
        // completed.
        if (!fonts) return;
        engine::TextMeasurer::Install(std::make_unique<engine::sdl::TtfTextMeasurer>(fonts));
        engine::TextRasterizer::Install(std::make_unique<engine::sdl::TtfTextRasterizer>(fonts));
        engine::Engine::Reset();
        engine::Resources::ResetShared();
        engine::Resources::Shared().SetDecoders(engine::sdl::SdlImageCodec::WithImages());
    }
    ~SdlTextEngine() {
        // Objects and resources go while the text services and SDL are still up.
        engine::Engine::Reset();
        engine::Resources::ResetShared();
        engine::TextRasterizer::Install(nullptr);
        engine::TextMeasurer::Install(nullptr);
        SDL_Quit();
    }
    SdlTextEngine(const SdlTextEngine&) = delete;
    SdlTextEngine& operator=(const SdlTextEngine&) = delete;
};
