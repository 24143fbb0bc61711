#pragma once

namespace engine {

// Keys the game and its widgets react to. Letters and digits are for shortcuts and tools;
// typed characters arrive as text, not as keys.
enum class Key {
    Unknown,
    Backspace,
    Delete,
    Return,
    Escape,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    BackQuote,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};

// Pointer buttons; on a touch screen the finger is Primary.
enum class PointerButton { Primary = 0, Secondary = 1, Middle = 2 };
inline constexpr int kPointerButtonCount = 3;

}  // namespace engine
