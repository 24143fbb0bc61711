/*
 * Feeds hand-made SDL events to the translator and checks the engine events that come out. Mouse
 * and Key build the SDL side, and CanvasViewport::Fit supplies the mapping from window pixels to
 * canvas units. Input without an engine counterpart must give an empty result, not a default
 * event.
 */
#include "engine/input/sdl/SdlInputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace engine::sdl {
namespace {

// SDL_Event is a union, so the coordinates must go into the member that fits the type: motion and
// button events lay them out differently.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button;
    }
    return e;
}

// This function hides the engine's Key type of the same name, so the type alone has to be written
// engine::Key; in Key::A the lookup before :: skips functions.
SDL_Event Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

TEST(SdlInputTranslator, MousePositionsBecomeCanvasUnitsWithYUpOnTheStretchedCanvas) {
    struct Case {
        int outW, outH, x, y;
        float canvasX, canvasY;
    } cases[] = {
        {720, 1280, 0, 0, 0.5f, 1279.5f},          // the top-left pixel
        {720, 1280, 719, 1279, 719.5f, 0.5f},      // the bottom-right pixel
        {450, 800, 225, 400, 360.8f, 639.2f},      // the middle of a 0.625 window
        {540, 1200, 0, 0, 0.667f, 1599.33f},       // a 20:9 phone: 720 x 1600 canvas units
        {768, 1024, 767, 0, 959.375f, 1279.375f},  // 3:4: 960 x 1280, the width stretched
        {1000, 800, 205, 799, 8.8f, 0.8f},         // past the left bar of a landscape window, bottom row
        {1000, 800, 100, 400, -159.2f, 639.2f},    // in the bar: outside the canvas, not clamped
    };
    // Pixels count from their centre and y is flipped. At 450 x 800 one pixel is 1.6 units: 225.5
    // * 1.6 = 360.8 and 1280 - 400.5 * 1.6 = 639.2. At 1000 x 800 the picture is 600 wide behind
    // bars of 200, so x = 100 gives (100.5 - 200) * 1.6 = -159.2.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outW << "x" << c.outH << " at " << c.x << "," << c.y);
        const auto v = CanvasViewport::Fit(c.outW, c.outH);
        const auto e = SdlInputTranslator::Translate(Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y), v);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->type, InputEvent::Type::ButtonDown);
        EXPECT_NEAR(e->position.x, c.canvasX, 0.01f);
        EXPECT_NEAR(e->position.y, c.canvasY, 0.01f);
    }
}

TEST(SdlInputTranslator, ButtonsKeysWheelAndTextMapAndTheRestIsDropped) {
    const auto v = CanvasViewport::Fit(720, 1280);
    auto right = SdlInputTranslator::Translate(Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT), v);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->type, InputEvent::Type::ButtonUp);
    EXPECT_EQ(right->button, PointerButton::Secondary);
    EXPECT_FALSE(SdlInputTranslator::Translate(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_X1), v));

    // Several SDL keys may share one engine key: the keypad's Enter counts as Return, and the
    // Android back button as Escape.
    const std::pair<SDL_Keycode, engine::Key> keys[] = {
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Alpha0},
        {SDLK_9, Key::Alpha9},
        {SDLK_F12, Key::F12},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_BACKQUOTE, Key::BackQuote},
        {SDLK_RCTRL, Key::RightControl},
    };
    for (const auto& [sym, key] : keys) {
        const auto e = SdlInputTranslator::Translate(Key(SDL_KEYDOWN, sym), v);
        ASSERT_TRUE(e) << sym;
        EXPECT_EQ(e->type, InputEvent::Type::KeyDown);
        EXPECT_EQ(e->key, key) << sym;
    }
    EXPECT_FALSE(SdlInputTranslator::Translate(Key(SDL_KEYDOWN, SDLK_CAPSLOCK), v));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped wheel reports its movement with the opposite sign, so 1.5 has to arrive as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_FLOAT_EQ(SdlInputTranslator::Translate(wheel, v)->wheel, -1.5f);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event's text is a small fixed array; these two characters take six UTF-8 bytes and the
    // terminator, which fits.
    std::strcpy(text.text.text, "红包");
    EXPECT_EQ(SdlInputTranslator::Translate(text, v)->text, "红包");

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;  // SDL also sends it as a mouse press; one press only
    EXPECT_FALSE(SdlInputTranslator::Translate(finger, v));
}

}  // namespace
}  // namespace engine::sdl
