#pragma once
// Keyboard play on the desktop: the arrow keys or WASD move a cursor over the board's cells,
// Enter or Space taps the tile under it, Esc pauses a level. While a window is up, Esc presses
// its close or back button and Enter (or Space) its main button. Keys come through the engine's
// KeyRouter at game priority, after anything that takes them first; a pointer press hides the
// cursor until the next move key.
#include <span>
#include <string_view>

#include "engine/core/FrameLoop.h"
#include "engine/core/Handle.h"
#include "engine/input/Key.h"
#include "engine/input/KeyRouter.h"

class BoardManager;
class Chess;
namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

class KeyboardPlay {
public:
    KeyboardPlay();
    ~KeyboardPlay();
    KeyboardPlay(const KeyboardPlay&) = delete;
    KeyboardPlay& operator=(const KeyboardPlay&) = delete;

    // The cell under the cursor, and whether it is shown.
    int cursorX() const { return x_; }
    int cursorY() const { return y_; }
    bool cursorShown() const;

    // The window a key press answers: the topmost one that takes taps, other than the top bar,
    // the HUD and toasts. Null when none is up.
    static engine::GameObject* TopWindow();
    // The button of `window` with the first of `names` that can be pressed, else null.
    static engine::Button* FindButton(engine::GameObject& window, std::span<const std::string_view> names);

private:
    bool OnKey(engine::Key key);
    bool OnWindowKey(engine::GameObject& window, engine::Key key);
    bool OnBoardKey(BoardManager& board, engine::Key key);
    void Frame();
    void PlaceCursor();
    void SyncBoard(const BoardManager* board);
    Chess* TileAt(BoardManager& board, int x, int y) const;

    int x_ = 0, y_ = 0;
    bool shown_ = false;
    const BoardManager* board_ = nullptr;  // the board the cursor was placed on
    engine::Handle<engine::GameObject> cursor_;
    engine::KeyRouter::Registration keys_;
    engine::ScopedHook hook_;
};

}  // namespace app
