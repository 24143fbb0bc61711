/*
 * Sets up and tears down the process-wide state for drawing without a window. The text measurer
 * and rasterizer are built on the same fonts, and the decoders go in after the shared resources
 * are reset.
 */
#include "engine/media/sdl/OffscreenGraphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/media/TextMeasurer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/media/sdl/SdlImageCodec.h"
#include "engine/media/sdl/TtfFonts.h"
#include "engine/media/sdl/TtfTextMeasurer.h"
#include "engine/media/sdl/TtfTextRasterizer.h"
#include "engine/resources/Resources.h"

namespace engine::sdl {

OffscreenGraphics::OffscreenGraphics() {
    SDL_Init(SDL_INIT_EVENTS);
    IMG_Init(IMG_INIT_PNG);
    fonts_ = TtfFonts::Open(&error_);
    // Without fonts nothing is installed or reset.
    if (!fonts_) return;
    engine::TextMeasurer::Install(std::make_unique<TtfTextMeasurer>(fonts_));
    engine::TextRasterizer::Install(std::make_unique<TtfTextRasterizer>(fonts_));
    engine::Engine::Reset();
    engine::Resources::ResetShared();
    engine::Resources::Shared().SetDecoders(SdlImageCodec::WithImages());
}

// Runs in full even if the fonts failed to open. The discarded result of Install destroys the old
// measurer before SDL_Quit.
OffscreenGraphics::~OffscreenGraphics() {
    engine::Engine::Reset();
    engine::Resources::ResetShared();
    engine::TextRasterizer::Install(nullptr);
    engine::TextMeasurer::Install(nullptr);
    fonts_.reset();
    SDL_Quit();
}

}  // namespace engine::sdl
