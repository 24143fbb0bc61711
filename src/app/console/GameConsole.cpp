/*
 * Joins the developer console, its view and an optional script of lines. With a script, Step runs
 * at the end of each frame, waits for the game scene, then submits all the lines in a single frame
 * and copies the answers to the stream. Draw works apart from this and needs a renderer from
 * UseRenderer first.
 */
#include "app/console/GameConsole.h"

#include "engine/console/sdl/SdlConsoleDrawer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/sdl/FontLocator.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "play/GameManager.h"

namespace app {
namespace {

std::string ConsoleFont() {
    const auto path = engine::sdl::FontLocator::Find(engine::sdl::FontLocator::TextFont());
    return path ? path->string() : std::string();
}

}  // namespace

GameConsole::GameConsole(std::vector<std::string> script, std::ostream& out)
    : view_(console_, ConsoleFont()), script_(std::move(script)), out_(out) {
    if (!script_.empty()) hook_ = engine::ScopedHook(engine::FramePhase::EndOfFrame, [this] { Step(); });
}

GameConsole::~GameConsole() = default;

void GameConsole::UseRenderer(engine::sdl::SdlRenderer* renderer) {
    renderer_ = renderer;
    if (!renderer) {
        view_.SetDrawer(nullptr);
        return;
    }
    view_.SetViewport(renderer->viewport());
    view_.SetDrawer(std::make_unique<engine::sdl::SdlConsoleDrawer>(renderer->sdlRenderer()));
}

void GameConsole::Draw() {
    if (!renderer_) return;
    view_.SetViewport(renderer_->viewport());
    view_.Draw();
}

void GameConsole::Step() {
    if (scriptDone()) return;
    // The scene switch ends a frame; its objects start in the next one.
    framesInGame_ = GameManager::Instance ? framesInGame_ + 1 : 0;
    if (framesInGame_ < 2) {
        waited_ += engine::Time::unscaledDeltaTime();
        if (waited_ < kScriptPatience) return;
        engine::Log::Error("--console: the game scene did not start within {} s; {} line(s) not run", kScriptPatience,
                           script_.size() - next_);
        // Marks the script as done, so later frames return early and scriptDone() reports true.
        next_ = script_.size();
        return;
    }
    // Connected only while the script runs, so answers to lines typed later do not reach the
    // stream.
    const auto id = console_.onAnswer().Connect([this](const std::string& line) { out_ << line << '\n'; });
    while (!scriptDone()) {
        const std::string& line = script_[next_++];
        out_ << "> " << line << '\n';
        console_.Submit(line);
    }
    console_.onAnswer().Disconnect(id);
    out_.flush();
}

}  // namespace app
