#include "engine/console/sdl/SdlConsoleDrawer.h"

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

namespace engine::sdl {

SdlConsoleDrawer::~SdlConsoleDrawer() {
    if (started_) ImGui_ImplSDLRenderer_Shutdown();
}

void SdlConsoleDrawer::NewFrame() {
    // Started on the first frame, when the console's context is current.
    if (!started_) started_ = renderer_ && ImGui_ImplSDLRenderer_Init(renderer_);
    if (started_) ImGui_ImplSDLRenderer_NewFrame();
}

void SdlConsoleDrawer::Draw(ImDrawData* data) {
    if (started_ && data) ImGui_ImplSDLRenderer_RenderDrawData(data);
}

}  // namespace engine::sdl
