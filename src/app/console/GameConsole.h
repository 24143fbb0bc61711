#pragma once
// The game's developer console: its behaviour, its ImGui window over the game (drawn with the
// window's SDL renderer, or offscreen when headless) and the lines given with --console, run in
// order once the game scene has started, with their answers written to an output stream.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/console/DevConsole.h"
#include "engine/console/imgui/ImGuiConsole.h"
#include "engine/core/FrameLoop.h"

namespace engine::sdl {
class SdlRenderer;
}

namespace app {

class GameConsole {
public:
    // Seconds of game time the script waits for the game scene before giving up.
    static constexpr float kScriptPatience = 60.0f;

    GameConsole(std::vector<std::string> script, std::ostream& out);
    ~GameConsole();
    GameConsole(const GameConsole&) = delete;
    GameConsole& operator=(const GameConsole&) = delete;

    // Draws through this renderer and follows its output size; without one nothing is drawn.
    void UseRenderer(engine::sdl::SdlRenderer* renderer);
    // Over the game's frame, before it is shown or read back.
    void Draw();

    engine::DevConsole& console() { return console_; }
    engine::ImGuiConsole& view() { return view_; }
    // Every --console line has been run (or given up on).
    bool scriptDone() const { return next_ >= script_.size(); }

private:
    void Step();

    engine::DevConsole console_;
    engine::ImGuiConsole view_;
    engine::sdl::SdlRenderer* renderer_ = nullptr;
    std::vector<std::string> script_;
    std::ostream& out_;
    size_t next_ = 0;
    int framesInGame_ = 0;
    float waited_ = 0;
    engine::ScopedHook hook_;
};

}  // namespace app
