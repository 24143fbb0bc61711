// While the console is open it takes the keys, the typed text and the presses on its window; the
// game, keyboard play and the game's own text fields see none of them.
#include <gtest/gtest.h>

#include "app/console/ConsoleScene.h"
#include "app/dev/DevWindows.h"
#include "engine/ui/InputField.h"
#include "services/compliance/UIPopRealNameAuth.h"

namespace consoletest {
namespace {

// Sends the same keys and text in three rounds, closed, open and closed again. The last round
// shows that closing the console gives the input back to the game.
TEST_F(ConsoleScene, TheGameGetsKeysAndTextOnlyWhileTheConsoleIsClosed) {
    Start();
    struct Case {
        bool open;
        bool gameSees;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, true}}) {
        // Backquote() toggles, so it is sent only when the state differs from the wanted one; the
        // first round finds the console closed and sends nothing.
        if (console->console().IsOpen() != c.open) Backquote();
        Input::PressKey(Key::A);
        Input::PressKey(Key::Left);
        Input::TypeText("a");
        Frames();
        EXPECT_EQ(Input::GetKey(Key::A), c.gameSees) << "open " << c.open;
        EXPECT_EQ(Input::GetKeyDown(Key::Left), c.gameSees) << "open " << c.open;
        EXPECT_EQ(Input::TypedText(), c.gameSees ? "a" : "") << "open " << c.open;
        // Both keys are let go before the next round, so its presses are fresh downs and not
        // repeats of a held key.
        Input::ReleaseKey(Key::A);
        Input::ReleaseKey(Key::Left);
        Frames();
        EXPECT_FALSE(Input::GetKey(Key::A));
    }
}

// From closed, the four keys open, close, open and close the console, so each of the two toggle
// keys is tried in both directions.
TEST_F(ConsoleScene, TheToggleKeysAndTheBackquoteTheyTypeNeverReachTheGame) {
    Start();
    for (Key key : {Key::BackQuote, Key::F12, Key::F12, Key::BackQuote}) {
        const bool wasOpen = console->console().IsOpen();
        Input::PressKey(key);
        if (key == Key::BackQuote) Input::TypeText("`");
        Frames();
        EXPECT_NE(console->console().IsOpen(), wasOpen);
        EXPECT_FALSE(Input::GetKeyDown(key));
        EXPECT_EQ(Input::TypedText(), "");
        // Held, the key repeats its down: the console does not flicker.
        Input::PressKey(key);
        Frames();
        EXPECT_NE(console->console().IsOpen(), wasOpen);
        Input::ReleaseKey(key);
        Frames();
        EXPECT_FALSE(Input::GetKeyUp(key));
    }
    // Four toggles have left the console closed, so this one opens it for Escape to close.
    Backquote();
    Press(Key::Escape);
    EXPECT_FALSE(console->console().IsOpen()) << "Escape closes it";
    // Press() ends with the frame of the release, so this looks at the very frame in which the up
    // would show, with the console already closed.
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

// The game must see matched pairs: a down it saw has to end, or the key would stay held for it,
// and an up whose down went to the console must not appear.
TEST_F(ConsoleScene, AKeyHeldAcrossTheOpeningIsLetGoInTheGameAndOneHeldAcrossTheClosingIsNot) {
    Start();
    Input::PressKey(Key::Right);
    Frames();
    ASSERT_TRUE(Input::GetKey(Key::Right));
    Backquote();
    Input::ReleaseKey(Key::Right);
    Frames();
    EXPECT_FALSE(Input::GetKey(Key::Right)) << "the game saw the key go up";

    Input::PressKey(Key::Down);
    Frames();
    // Closes the console with Down still held, so the release below arrives when the game is
    // getting keys again.
    Backquote();
    Input::ReleaseKey(Key::Down);
    Frames();
    EXPECT_FALSE(Input::GetKeyUp(Key::Down)) << "the game never saw it go down";
}

TEST_F(ConsoleScene, PressesOnTheConsoleWindowAreItsOwnAndPressesBelowItReachTheGame) {
    Start();
    Backquote();
    // The window covers the upper half of the 720 x 1280 screen (canvas y grows upwards).
    const Vector2 onWindow{360, 1000}, below{360, 300};
    Input::PressButton(onWindow);
    Frames();
    EXPECT_FALSE(Input::GetButtonDown(PointerButton::Primary));
    Input::ReleaseButton(onWindow);
    Frames();
    EXPECT_FALSE(Input::GetButtonUp(PointerButton::Primary));
    // The console is still open here: where the press lands decides who gets it, not the open
    // state alone.
    Input::PressButton(below);
    Frames();
    EXPECT_TRUE(Input::GetButtonDown(PointerButton::Primary));
    Input::ReleaseButton(below);
    Frames();
    EXPECT_TRUE(Input::GetButtonUp(PointerButton::Primary));
}

TEST_F(ConsoleScene, AGameTextFieldTypesWhileTheConsoleIsClosedAndStaysAsItWasWhileItIsOpen) {
    Start();
    ASSERT_TRUE(app::DevWindows::Open("realname"));
    Frames(30);
    auto* window = FindObjectOfType<UIPopRealNameAuth>();
    ASSERT_NE(window, nullptr);
    engine::InputField* field = window->gameObject().GetComponentInChildren<engine::InputField>();
    ASSERT_NE(field, nullptr);
    // The tap gives the field the focus that typing needs.
    finger::Tap(driver, finger::CentreOf(field->transform()));
    Type("王");
    ASSERT_EQ(field->text(), "王") << "the field took the text";

    // Enter() opens the console first. From here the Backspace and the next character belong to
    // the command line; had they reached the field, it would no longer read as before.
    Enter("help clear");
    Press(Key::Backspace);
    Type("李");
    EXPECT_EQ(field->text(), "王");
    EXPECT_EQ(LogCount("clear - empties the console's list (DevConsole.Clear)"), 1u);
    Backquote();
    // No second tap comes before this, so the field must have kept both its text and its focus
    // while the console was open.
    Type("明");
    EXPECT_EQ(field->text(), "王明");
}

TEST_F(ConsoleScene, CtrlVPastesTheClipboardIntoTheCommandLineAndCtrlCCopiesFromIt) {
    Start();
    Platform::Current().SetClipboard("help hide");
    Backquote();
    // Ctrl stays down over the whole of Press(Key::V), which lets go of V only.
    Input::PressKey(Key::LeftControl);
    Frames();
    Press(Key::V);
    EXPECT_FALSE(Input::GetKey(Key::LeftControl)) << "the game does not hold Ctrl either";
    Input::ReleaseKey(Key::LeftControl);
    Frames();
    Press(Key::Return);
    // Nothing was typed, so this answer can come only from the pasted line.
    EXPECT_EQ(LogCount("hide - closes the console (DevConsole.Hide)"), 1u);

    Type("seed 5");
    Input::PressKey(Key::LeftControl);
    Frames();
    // Ctrl+A selects the line for Ctrl+C to copy. The clipboard still held "help hide", so finding
    // "seed 5" there proves the copy.
    Press(Key::A);
    Press(Key::C);
    Input::ReleaseKey(Key::LeftControl);
    Frames();
    EXPECT_EQ(Platform::Current().GetClipboard(), "seed 5");
}

}  // namespace
}  // namespace consoletest
