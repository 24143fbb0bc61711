#include "app/console/GameConsole.h"

#include "engine/console/sdl/SdlConsoleDrawer.h"
#include "engine/media/sdl/FontLocator.h"
#include "engine/media/sdl/SdlRenderer.h"

namespace app {
namespace {

std::string ConsoleFont() {
    const auto path = engine::sdl::FontLocator::Find(engine::sdl::FontLocator::TextFont());
    return path ? path->string() : std::string();
}

}  // namespace

GameConsole::GameConsole() : view_(console_, ConsoleFont()) {}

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

}  // namespace app
