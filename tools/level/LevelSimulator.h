#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/dev/LevelLine.h"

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
        // 0: each level as the game deals it. K > 0: the same row dealt again by the board under
        // another seed, the K-th of a repeatable series (levels of the table only).
        int deal = 0;
        // Each level played this many times over in a row, deal `deal` + k with seed `seed` + k
        // on the k-th; the pacing the game carries from level to level goes on between them.
        int deals = 1;
        // The unseeded generator (pictures, deal, cosmetics) given StartSeed(level) as each level
        // starts, so that a level deals alike in every run and in the tool's pictures.
        bool seedEachStart = false;
    };

    struct LevelResult : app::LevelLine {
        bool played = true;  // false: the game would not start it
        // The fewest pairs of tiles that could be linked, over the boards met while at least half of
        // the tiles were left (near its end every board runs tight).
        int tightest = 0;
    };

    // The seed deal K (> 0) of a level is dealt under.
    static int DealSeed(int level, int deal);
    static std::uint32_t StartSeed(int level);

    // Prints one line per level and a summary line on out; problems on err. Empty when the table
    // has nothing to play (reported on err).
    static std::vector<LevelResult> Run(const std::string& csvText, const Options& options, std::ostream& out,
                                        std::ostream& err);
    static void PrintLine(const LevelResult& result, std::ostream& out);
    static void PrintSummary(const std::vector<LevelResult>& results, std::ostream& out);
};
