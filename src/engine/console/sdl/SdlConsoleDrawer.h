#pragma once
// The console's draw lists through ImGui's SDL_Renderer backend (the source Debian's
// libimgui-dev ships, compiled into this layer), onto the game's window or offscreen surface.
#include "engine/console/imgui/ConsoleDrawer.h"

struct SDL_Renderer;

namespace engine::sdl {

class SdlConsoleDrawer : public ConsoleDrawer {
public:
    explicit SdlConsoleDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlConsoleDrawer() override;

    void NewFrame() override;
    void Draw(ImDrawData* data) override;

private:
    SDL_Renderer* renderer_;
    bool started_ = false;
};

}  // namespace engine::sdl
