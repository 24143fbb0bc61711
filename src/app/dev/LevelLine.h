#pragma once
// How a played level went, as the bot and the level tool both print it:
// "id 3 4x3 tiles 12 taps 12 reshuffles 0 hammer 0 redpacket 0 seconds 7.9 cleared"
#include <string>

namespace app {

struct LevelLine {
    int id = 0;
    int width = 0, height = 0;
    int tiles = 0;
    int taps = 0;
    int reshuffles = 0;
    int hammers = 0;     // hammer strikes
    int redpackets = 0;  // red packets the board offered
    float seconds = 0;   // game time from the start to the board found empty (or to the end)
    bool cleared = false;

    std::string Text() const;
    // Seconds with one decimal, as the line shows them.
    static std::string Seconds(float s);
};

}  // namespace app
