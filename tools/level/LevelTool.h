#pragma once

#include <ostream>
#include <string>
#include <vector>

// pairpath-level: the board core from the command line, for level authors and outside tests.
// Sub-commands match, script, check, validate, row, simulate, report and sheet; see --help.
class LevelTool {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitProblems = 1;
    // An unreadable board string or a command line that does not parse.
    static constexpr int ExitBadInput = 2;

    // args without the program name. Every error is one line on err; nothing throws.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
