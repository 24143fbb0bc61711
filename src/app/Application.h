#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Signal.h"
#include "engine/media/CanvasRenderer.h"

struct SDL_Window;

namespace engine {
class RealClockDriver;
class Scene;
class InputRecorder;
class InputReplay;
}  // namespace engine
namespace engine::sdl {
class SdlEventPump;
class SdlPlatform;
class SdlRenderer;
class SdlRumble;
class TtfFonts;
}  // namespace engine::sdl

namespace app {

class AutoPlayer;
class GameConsole;
class KeyboardPlay;
class FrameStats;

// The game process: brings up SDL (a window, or offscreen drawing when headless), the fonts, the
// sound, the platform and resource decoders, starts the first scene and runs frames until told
// to stop, writing the screenshots asked for on the way.
class Application {
public:
    explicit Application(AppOptions options);
    // The bot's level lines go to `out`.
    Application(AppOptions options, std::ostream& out);
    ~Application();

    // 0 on a clean run; 2 when the assets folder lacks what the game needs; 1 when start-up
    // failed otherwise, a screenshot could not be written or the bot could not start a level.
    int Run();

    // The scene the game starts in when --scene is not given.
    static const char* DefaultScene();

private:
    // The steps of start-up, in order; each leaves its undoing to Shutdown. False: start-up stops.
    bool Start();
    bool UseFolders();  // --data-dir, --assets-dir and the assets check
    bool StartEngine();
    bool StartSdl();
    bool OpenFonts();  // and the text measurer, rasterizer and picture decoders
    void InstallPlatform();
    bool OpenOutput();  // the window (or offscreen), the renderer, sound and rumble
    void StartPumpAndConsole();
    // Seeds the unseeded generators and the simulated wall clock (from a replay's start line) and
    // opens the recording, which keeps what they started from.
    void StartRandomAndClock();
    void StartServices();
    void LoadFirstScene();  // registers the scenes and asks for the first
    void StartDevAids();    // the bot, the guide's relay, keyboard play
    void OnShutdown(std::function<void()> undo);
    void Loop();
    // Loop in parts, for a browser that calls each frame: false from RunFrame when it is over.
    void BeginLoop();
    bool RunFrame();
    void EndLoop();
    int ExitStatus() const;
    // On the simulated clock: game time waits (in real time, up to a timeout) for SDK answers.
    void HoldForAnswers();
    void Shutdown();
    void Render();
    bool ShotDue() const;
    bool Finished(int framesRun) const;

    AppOptions options_;
    std::ostream& out_;
    SDL_Window* window_ = nullptr;
    engine::sdl::SdlRenderer* renderer_ = nullptr;  // owned by Renderer::Current()
    engine::sdl::SdlPlatform* platform_ = nullptr;  // owned by Platform::Current()
    std::unique_ptr<engine::sdl::SdlEventPump> pump_;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    std::unique_ptr<GameConsole> console_;
    std::unique_ptr<KeyboardPlay> keyboard_;
    std::unique_ptr<engine::InputRecorder> recorder_;
    std::unique_ptr<engine::InputReplay> replay_;
    std::shared_ptr<engine::sdl::TtfFonts> fonts_;
    std::shared_ptr<engine::sdl::SdlRumble> rumble_;
    engine::CanvasRenderer canvasRenderer_;
    engine::ScopedHook renderHook_;
    std::vector<bool> shotTaken_;
    bool shotFailed_ = false;
    int startFailure_ = 1;                     // exit status when Start fails
    bool skipRender_ = false;                  // a logic step inside a frame (see Loop)
    bool opened_ = false;                      // --open done
    std::vector<std::function<void()>> undo_;  // run backwards by Shutdown
    std::unique_ptr<FrameStats> frameStats_;   // --frame-stats
    std::unique_ptr<engine::RealClockDriver> clock_;
    bool realClock_ = true;
    int framesRun_ = 0;
    // A frame in which a scene was built, and the one after (its Start calls), are a scene's first.
    int sceneFrames_ = 0;
    engine::Signal<engine::Scene&>::Id sceneHook_ = 0;
};

}  // namespace app
