/*
 * Runs the command-line tool on string streams and splits or checks the text it wrote, so that
 * tests need no child process.
 */
#pragma once
// pairpath-level run in-process, its three outputs captured.
#include <sstream>
#include <string>
#include <vector>

#include "level/LevelTool.h"

namespace leveltool {

struct Result {
    int status;
    std::string out;
    std::string err;
};

inline Result Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = LevelTool::Run(args, out, err);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first line break has to be the last character, so empty text, a missing final break and a
// second line all give false.
inline bool OneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

}  // namespace leveltool
