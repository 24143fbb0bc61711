// Keyboard play on the game scene: a cursor over the board's cells moved by the arrow keys or
// WASD, Enter or Space to tap under it, Esc to pause; a pointer press hides the cursor.
#include "app/dev/KeyboardPlay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/HeadlessGame.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/GameManager.h"
#include "support/SharedStoreSandbox.h"

namespace app {
namespace {

using engine::Input;
using engine::Key;

class KeyboardPlayTest : public testing::Test {
protected:
    void SetUp() override {
        game.emplace("id,level,pairs,command,board\r\nint,int,int,string,string\r\n0,1,3,,3x2:111111");
        game->game().StartGame();
        driver.RunFor(0.6f);
        keys.emplace();
    }
    void TearDown() override { keys.reset(); }

    void Press(Key key) {
        Input::PressKey(key);
        Input::ReleaseKey(key);
        driver.RunFrames(1);
    }
    Chess* TileAt(int x, int y) const {
        Chess* found = nullptr;
        game->board().board.Walk(
            [&](LinkSystem::ILinkSlot* slot, int sx, int sy) {
                if (sx == x && sy == y) found = dynamic_cast<Chess*>(slot->GetCell());
            },
            false);
        return found;
    }
    std::pair<int, int> Cursor() const { return {keys->cursorX(), keys->cursorY()}; }

    SharedStoreSandbox store;
    std::optional<HeadlessGame> game;
    engine::FixedStepDriver driver;
    std::optional<KeyboardPlay> keys;
};

TEST_F(KeyboardPlayTest, ArrowsAndWasdMoveAVisibleCursorThatTapsAndHidesAfterAPointerPress) {
    EXPECT_FALSE(keys->cursorShown()) << "hidden until a key is used";
    Press(Key::Right);
    EXPECT_TRUE(keys->cursorShown());
    EXPECT_EQ(Cursor(), (std::pair{1, 0}));
    // Moves stop at the board's edges.
    for (Key k : {Key::D, Key::Right, Key::Right, Key::W, Key::Up, Key::Down}) Press(k);
    EXPECT_EQ(Cursor(), (std::pair{2, 0}));
    Press(Key::A);
    Press(Key::W);
    EXPECT_EQ(Cursor(), (std::pair{1, 1}));

    Chess* tile = TileAt(1, 1);
    ASSERT_NE(tile, nullptr);
    Press(Key::Return);
    EXPECT_TRUE(tile->selectLight->gameObject().activeSelf()) << "Enter taps the tile under the cursor";
    Press(Key::Space);
    EXPECT_TRUE(tile->selectLight->gameObject().activeSelf()) << "tapped again it stays selected";

    // A pointer press anywhere hides the cursor; the next move key brings it back.
    Input::PressButton({5, 5});
    Input::ReleaseButton({5, 5});
    driver.RunFrames(1);
    EXPECT_FALSE(keys->cursorShown());
    Press(Key::S);
    EXPECT_TRUE(keys->cursorShown());
    EXPECT_EQ(Cursor(), (std::pair{1, 0}));

    // Esc pauses the level; keys then leave the board alone.
    Press(Key::Escape);
    EXPECT_TRUE(GameManager::IsGamePaused);
    Press(Key::Left);
    EXPECT_EQ(Cursor(), (std::pair{1, 0}));
    EXPECT_FALSE(keys->cursorShown()) << "no cursor over a paused level";
}

}  // namespace
}  // namespace app
