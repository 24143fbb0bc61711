#pragma once

#include <ostream>
#include <string>

// pairpath-level row: one line as the board editor copies it, "PAIRS<TAB>SCRIPT<TAB>BOARD",
// checked exactly as validate checks a row of the level table.
class LevelRowCheck {
public:
    // Prints "WxH tiles T pairs P: ok" or the problems; status 1 when there are problems, 2 when
    // the line is not three tab-separated pieces.
    static int Run(const std::string& line, std::ostream& out, std::ostream& err);
};
