#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/LevelLine.h"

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

    struct LevelResult : app::LevelLine {
        bool played = true;  // false: the game would not start it
    };

    // Prints one line per level and a summary line on out; problems on err. Empty when the table
    // has nothing to play (reported on err).
    static std::vector<LevelResult> Run(const std::string& csvText, const Options& options, std::ostream& out,
                                        std::ostream& err);
    static void PrintLine(const LevelResult& result, std::ostream& out);
    static void PrintSummary(const std::vector<LevelResult>& results, std::ostream& out);
};
