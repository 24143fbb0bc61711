#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "foundation/random/Vector2Int.h"

// The level tool's sub-commands over the board core. Each writes its result to out, one-line
// problems to err, and returns the exit status.
class LevelCommands {
public:
    // Two-corner search (ignoreBlock false) on the board exactly as given.
    static int Match(const std::string& board, NxaUtils::Vector2Int from, NxaUtils::Vector2Int to, std::ostream& out,
                     std::ostream& err);
    // Labels tiles x*H+y, sets up the script and prints the grid after each of `steps` steps.
    static int Script(const std::string& board, const std::string& script, int steps, std::optional<int> seed,
                      std::ostream& out, std::ostream& err);
    // Deals as the game does and reports the match ids, tile count, reshuffles and hint.
    static int Check(const std::string& board, int pairs, std::optional<int> seed, std::ostream& out,
                     std::ostream& err);
    // Checks every row of a level table file; status 1 when a row or the table fails.
    static int Validate(const std::string& file, std::ostream& out, std::ostream& err);
    // Plays levels first..last (last -1: to the table's end) headless; status 1 when one timed out.
    static int Simulate(const std::string& file, int first, int last, std::optional<int> seed, float pace,
                        std::ostream& out, std::ostream& err);
    // The whole file, or nothing with one line on err.
    static std::optional<std::string> ReadFile(const std::string& file, std::ostream& err);
};
