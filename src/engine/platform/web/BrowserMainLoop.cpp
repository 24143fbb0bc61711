#include "engine/platform/web/BrowserMainLoop.h"

#include <emscripten.h>

#include <utility>

#include "engine/platform/web/BrowserStorage.h"

namespace engine::web {
namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void()> done;
};

void Step(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    BrowserStorage::BeginFrame();
    const bool more = loop->frame();
    BrowserStorage::EndFrame();
    if (more) return;
    emscripten_cancel_main_loop();
    auto done = std::move(loop->done);
    delete loop;
    if (done) done();
}

}  // namespace

void BrowserMainLoop::Run(std::function<bool()> frame, std::function<void()> done) {
    // 0 frames a second: paced by requestAnimationFrame; no simulated infinite loop, so the
    // caller's stack unwinds normally.
    emscripten_set_main_loop_arg(&Step, new Loop{std::move(frame), std::move(done)}, 0, 0);
}

}  // namespace engine::web
