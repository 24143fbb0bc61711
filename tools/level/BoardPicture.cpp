/*
 * Turns one level of a table into a picture of its board. Render builds a scene, starts the level
 * under a seed derived from its id, lets game time pass, draws a frame offscreen and hands it with
 * BoardArea's rectangle to Crop. The steps share global state (the level in GameSave, the
 * GameStart listeners, BoardManager::Instance), so the scene has to stay alive until the crop area
 * has been read.
 */
#include "level/BoardPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/FixedStepDriver.h"
#include "engine/media/CanvasRenderer.h"
#include "engine/media/Renderer.h"
#include "engine/media/sdl/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/random/PlatformRandom.h"
#include "level/LevelSimulator.h"
#include "level/QuietEngineLog.h"
#include "level/SimulatedScene.h"
#include "play/BoardManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"

unsigned BoardPicture::CosmeticSeed(int id) { return LevelSimulator::StartSeed(id); }

namespace {

// The level is read when the event fires, not when the delegate is built, so it must be in
// GameSave before the game starts. Adding and removing both build their delegate here, with the
// same owner and number.
NxaEvents::GlobalDelegate<> SeedAtStart(const void* owner) {
    return NxaEvents::GlobalDelegate<>(
        owner, 1, [] { NxaUtils::PlatformRandom::SetSeed(BoardPicture::CosmeticSeed(GameSave::Data().level)); });
}

}  // namespace

BoardPicture::StartSeed::StartSeed() {
    NxaEvents::GlobalEvent::Addlistener(NxaEvents::GlobalEvents::GameStart, SeedAtStart(this));
}

BoardPicture::StartSeed::~StartSeed() {
    NxaEvents::GlobalEvent::Removelistener(NxaEvents::GlobalEvents::GameStart, SeedAtStart(this));
}

BoardPicture::Area BoardPicture::BoardArea() {
    Area area;
    const BoardManager* board = BoardManager::Instance;
    const auto* rect = board ? dynamic_cast<const engine::RectTransform*>(&board->transform()) : nullptr;
    if (!rect) return area;
    // World corners are canvas pixels from the lower-left corner, y up.
    const auto corners = rect->GetWorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const auto& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    const int w = engine::Renderer::kCanvasWidth, h = engine::Renderer::kCanvasHeight;
    // Canvas y grows upward and picture rows downward, so the top edge becomes h - top. On a
    // canvas 100 high, a top of 90 and a bottom of 20 give y 10 and height 80 - 10 = 70. Sizes are
    // differences of clamped edges, so the area stays on the canvas.
    area.x = std::clamp(static_cast<int>(std::lround(left)), 0, w);
    area.y = std::clamp(static_cast<int>(std::lround(h - top)), 0, h);
    area.width = std::clamp(static_cast<int>(std::lround(right)), 0, w) - area.x;
    area.height = std::clamp(static_cast<int>(std::lround(h - bottom)), 0, h) - area.y;
    return area;
}

engine::Texture BoardPicture::Crop(const engine::Texture& frame, Area area) {
    engine::Texture out;
    out.name = frame.name;
    // Cuts the area to what the frame holds: x 90 and width 20 on a frame 100 wide leave 10
    // columns. BoardArea's default area has height 0, which skips the copy loop and gives an empty
    // texture.
    area.width = std::max(0, std::min(area.width, frame.width - area.x));
    area.height = std::max(0, std::min(area.height, frame.height - area.y));
    out.width = area.width;
    out.height = area.height;
    out.pixels.resize(static_cast<size_t>(area.width) * static_cast<size_t>(area.height) * 4);
    for (int y = 0; y < area.height; ++y) {
        const size_t from = (static_cast<size_t>(area.y + y) * static_cast<size_t>(frame.width) + area.x) * 4;
        std::memcpy(&out.pixels[static_cast<size_t>(y) * area.width * 4], &frame.pixels[from],
                    static_cast<size_t>(area.width) * 4);
    }
    return out;
}

std::optional<engine::Texture> BoardPicture::Render(const std::string& csvText, int id, std::ostream& err) {
    QuietEngineLog log;
    SimulatedScene scene(csvText);
    // Declared after scene and so destroyed before it: the listener is gone by the time the scene
    // is torn down.
    const StartSeed seeded;
    engine::FixedStepDriver driver;
    driver.RunFrames(1);
    GameSave::Data().level = id;
    bool started = false;
    scene.game().StartGame();
    // A board without cells is the sign that the level did not start.
    started = scene.board().board.cellMaxCount() > 0;
    for (const std::string& line : log.TakeNew(engine::LogLevel::Error)) err << "error: " << line << "\n";
    if (!started) {
        err << "pairpath-level: level " << id << " has no board to picture\n";
        return std::nullopt;
    }
    driver.RunFor(kShotSeconds);
    auto out = engine::sdl::SdlRenderer::Offscreen(engine::Renderer::kCanvasWidth, engine::Renderer::kCanvasHeight);
    if (!out) {
        err << "pairpath-level: cannot draw offscreen\n";
        return std::nullopt;
    }
    engine::CanvasRenderer canvas;
    canvas.DrawFrame(*out, {kClear[0], kClear[1], kClear[2], kClear[3]});
    engine::Texture frame = out->ReadPixels();
    out->EndFrame();
    return Crop(frame, BoardArea());
}
