#pragma once
#include <string>
#include <vector>

#include "Signal.h"

namespace assetgen {

// The game's short sound effects, synthesised: each is built to sound like what it names.
class SoundEffects {
public:
    struct Named {
        std::string name;
        Signal sound;
    };
    static std::vector<Named> Build();

    static float Hz(float midiNote);

private:
    static Signal Click();
    static Signal ButtonClick();
    static Signal Select();
    static Signal LinkSuccess();
    static Signal LinkFail();
    static Signal Firework();
    static Signal Win();
    static Signal Coin();
    static Signal Fail();
};

}  // namespace assetgen
