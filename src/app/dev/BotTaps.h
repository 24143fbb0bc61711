#pragma once

#include <functional>
#include <string>

#include "engine/core/Vector2.h"

namespace app {

// Where the bot's taps and typing go: into the game's input at once, or, when a relay is set
// (--guide), out to whoever drives the page, who taps and types there through the browser's own
// touch and keyboard input, so a browser test plays by real taps with the bot choosing them.
class BotTaps {
public:
    // A tap at a point in canvas units, or text typed (`text` non-empty, `at` unused).
    using Relay = std::function<void(engine::Vector2 at, const std::string& text)>;

    static void Tap(engine::Vector2 canvasPoint);
    static void Type(const std::string& utf8);
    // An empty relay goes back to the game's input.
    static void SetRelay(Relay relay);
};

}  // namespace app
