#include "engine/platform/sdl/SdlRumble.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"

namespace engine::sdl {
namespace {

// The machine decides whether a motor exists; either way the haptic subsystem is held exactly as
// long as a rumble is open.
TEST(SdlRumble, OpensTheFirstMotorOrNoneAndHoldsSdlOnlyMeanwhile) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
    LogCapture log;
    std::unique_ptr<SdlRumble> rumble = SdlRumble::Open();
    if (!rumble) {
        EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u) << "released when nothing can rumble";
        EXPECT_TRUE(log.ContainsPart("No vibration"));
        return;
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
    EXPECT_TRUE(rumble->Play(2.0f, 10)) << "strength is clamped, not refused";
    rumble.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
}

}  // namespace
}  // namespace engine::sdl
