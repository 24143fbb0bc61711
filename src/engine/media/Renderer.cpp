/*
 * Holds the one renderer in use, created on first access as a recording one.
 */
#include "engine/media/Renderer.h"

#include "engine/media/RecordingRenderer.h"

namespace engine {
namespace {

std::unique_ptr<Renderer>& Installed() {
    static std::unique_ptr<Renderer> renderer = std::make_unique<RecordingRenderer>();
    return renderer;
}

}  // namespace

Renderer& Renderer::Current() { return *Installed(); }

std::unique_ptr<Renderer> Renderer::Install(std::unique_ptr<Renderer> renderer) {
    // Replacing null before the swap keeps the slot filled, which Current relies on when it
    // dereferences it.
    if (!renderer) renderer = std::make_unique<RecordingRenderer>();
    std::swap(Installed(), renderer);
    return renderer;
}

}  // namespace engine
