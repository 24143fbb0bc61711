/*
 * Checks that KeyRouter offers a pressed key to handlers by priority until one returns true, and
 * that a handler is removed when the object returned by Add is destroyed.
 */
#include "engine/input/KeyRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

const char* Name(Key k) { return k == Key::A ? "A" : k == Key::Left ? "Left" : "other"; }

TEST(KeyRouterTest, AHigherPriorityTakesKeysFirstAndGivesThemBackWhenItGoes) {
    Engine::Reset();
    FixedStepDriver driver;
    std::vector<std::string> heard;
    auto game = KeyRouter::Add(KeyRouter::kGame, [&](Key k) {
        heard.push_back(std::string("game ") + Name(k));
        return true;
    });
    {
        // A console open: it takes what it wants, the rest goes on to the game.
        auto console = KeyRouter::Add(KeyRouter::kConsole, [&](Key k) {
            if (k != Key::BackQuote && k != Key::A) return false;
            heard.push_back(std::string("console ") + Name(k));
            return true;
        });
        Input::PressKey(Key::A);
        Input::PressKey(Key::Left);
        driver.RunFrames(1);
    }
    // Without the release the next press of A would be a repeat of a held key and not a new press.
    // The console handler is gone by now, so the game hears this one.
    Input::ReleaseKey(Key::A);
    Input::PressKey(Key::A);
    driver.RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"console A", "game Left", "game A"}));
    Engine::Reset();
}

}  // namespace
}  // namespace engine
