/*
 * Turns SDL events into engine input events without keeping any state. Translate picks the
 * conversion by event type, using the viewport to bring mouse positions into canvas units and
 * KeyFromSdl for keys. Events with no counterpart here give nothing.
 */
#include "engine/input/sdl/SdlInputTranslator.h"

#include <SDL.h>

namespace engine::sdl {
namespace {

InputEvent Pointer(InputEvent::Type type, int x, int y, const CanvasViewport& v) {
    InputEvent e;
    e.type = type;
    // Half a pixel is added to aim at the pixel's centre: pixel 10 is converted from 10.5.
    e.position = {v.ToCanvasX(static_cast<float>(x) + 0.5f), v.ToCanvasY(static_cast<float>(y) + 0.5f)};
    return e;
}

std::optional<PointerButton> Button(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return PointerButton::Primary;
        case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

Key SdlInputTranslator::KeyFromSdl(int k) {
    // The three range checks need the letters, digits and function keys to stay contiguous and in
    // order in Key. SDLK_c, for example, is 2 past SDLK_a and becomes Key::A + 2, which is Key::C.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        // The keypad's Enter is folded into Return, so the game cannot tell the two apart.
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button arrives as Escape
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        default: return Key::Unknown;
    }
}

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& ev, const CanvasViewport& v) {
    switch (ev.type) {
        case SDL_MOUSEMOTION: return Pointer(InputEvent::Type::PointerMove, ev.motion.x, ev.motion.y, v);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = Button(ev.button.button);
            // Extra mouse buttons have no PointerButton and are dropped.
            if (!button) return std::nullopt;
            InputEvent e =
                Pointer(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp,
                        ev.button.x, ev.button.y, v);
            e.button = *button;
            return e;
        }
        case SDL_MOUSEWHEEL: {
            InputEvent e;
            e.type = InputEvent::Type::Wheel;
            // SDL reports opposite signs when the direction is flipped, so they are turned back: a
            // flipped -1 becomes 1. The precise value keeps fractions of a notch.
            e.wheel = ev.wheel.preciseY * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            return e;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.type = InputEvent::Type::Text;
            // Copies the characters into the event's own string, so it does not depend on the SDL
            // event's buffer afterwards.
            e.text = ev.text.text;
            return e;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = KeyFromSdl(ev.key.keysym.sym);
            // Unmapped keys stop here, so no event with Key::Unknown leaves this function.
            if (key == Key::Unknown) return std::nullopt;
            InputEvent e;
            // Key repeats are passed on as further KeyDown events; Input sorts out which one
            // counts as the press.
            e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            e.key = key;
            return e;
        }
        default: return std::nullopt;
    }
}

}  // namespace engine::sdl
