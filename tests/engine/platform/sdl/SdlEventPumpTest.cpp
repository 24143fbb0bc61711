#include "engine/platform/sdl/SdlEventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiScene.h"

namespace engine::sdl {
namespace {

// Events as a window sends them, queued in SDL and drained by the pump before each frame.
class SdlEventPumpTest : public UiScene {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        UiScene::SetUp();
    }
    void TearDown() override {
        UiScene::TearDown();
        SDL_Quit();
    }
    static void Send(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void Frame() {
        pump.Pump();
        Frames();
    }
    SdlEventPump pump;
};

TEST_F(SdlEventPumpTest, AClickAtAButtonsWindowPositionReachesItsHandler) {
    // A 450 x 800 window shows the canvas at 0.625; the button is centred 200 units right of the
    // middle and 300 up: window pixel (350, 212).
    pump.SetViewport(CanvasViewport::Fit(450, 800));
    RectTransform* r = Box("button", root, {200, 300}, {120, 60});
    int clicks = 0;
    r->gameObject().AddComponent<Button>().onClick().AddListener([&] { ++clicks; });
    Frames();
    Send(SDL_MOUSEBUTTONDOWN, 350, 212);
    Frame();
    Send(SDL_MOUSEBUTTONUP, 352, 214);
    Frame();
    EXPECT_EQ(clicks, 1);
    // 60 pixels further right (96 canvas units) is beside the button: no click.
    Send(SDL_MOUSEBUTTONDOWN, 350 + 60, 212);
    Frame();
    Send(SDL_MOUSEBUTTONUP, 350 + 60, 212);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlEventPumpTest, CloseRequestAsksThePlatformToQuitAndResizeIsReported) {
    int resized = 0;
    pump.onResize = [&] { ++resized; };
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&e);
    EXPECT_EQ(pump.Pump(), 1);
    EXPECT_EQ(resized, 1);
    EXPECT_FALSE(platform->QuitRequested());
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    pump.Pump();
    EXPECT_TRUE(platform->QuitRequested());
}

}  // namespace
}  // namespace engine::sdl
