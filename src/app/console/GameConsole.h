#pragma once
// The game's developer console: its behaviour and its ImGui window over the game (drawn with the
// window's SDL renderer, or offscreen when headless).
#include <memory>

#include "engine/console/DevConsole.h"
#include "engine/console/imgui/ImGuiConsole.h"

namespace engine::sdl {
class SdlRenderer;
}

namespace app {

class GameConsole {
public:
    GameConsole();
    ~GameConsole();
    GameConsole(const GameConsole&) = delete;
    GameConsole& operator=(const GameConsole&) = delete;

    // Draws through this renderer and follows its output size; without one nothing is drawn.
    void UseRenderer(engine::sdl::SdlRenderer* renderer);
    // Over the game's frame, before it is shown or read back.
    void Draw();

    engine::DevConsole& console() { return console_; }
    engine::ImGuiConsole& view() { return view_; }

private:
    engine::DevConsole console_;
    engine::ImGuiConsole view_;
    engine::sdl::SdlRenderer* renderer_ = nullptr;
};

}  // namespace app
