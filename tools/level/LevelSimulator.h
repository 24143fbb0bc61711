#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Plays levels of a table headless with the real game code, at a player's pace, and reports how
// each went.
class LevelSimulator {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;
    // Beyond its timer a level that neither ended nor failed is given up as a timeout.
    static constexpr float kGraceSeconds = 60.0f;
    // A cleared level is followed by the next within its finish sequence (2.8 s unpaused).
    static constexpr float kAdvanceSeconds = 10.0f;

    struct Options {
        int first = 0;
        int last = -1;  // -1: the table's last level
        std::optional<int> seed;
        float pace = 1.2f;  // seconds per match, two taps
    };

    struct LevelResult {
        int id = 0;
        int width = 0, height = 0;
        int tiles = 0;
        int taps = 0;
        int reshuffles = 0;
        int hammers = 0;     // hammer strikes
        int redpackets = 0;  // red packets the board offered
        float seconds = 0;   // game time from the start to the board found empty (or to the end)
        bool cleared = false;
        bool played = true;  // false: the game would not start it
    };

    // Prints one line per level and a summary line on out; problems on err. Empty when the table
    // has nothing to play (reported on err).
    static std::vector<LevelResult> Run(const std::string& csvText, const Options& options, std::ostream& out,
                                        std::ostream& err);
    // "id 3 4x3 tiles 12 taps 12 reshuffles 0 hammer 0 redpacket 0 seconds 7.9 cleared"
    static void PrintLine(const LevelResult& result, std::ostream& out);
    static void PrintSummary(const std::vector<LevelResult>& results, std::ostream& out);
};
