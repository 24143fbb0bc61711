#pragma once

#include <string>
#include <vector>

namespace LinkSystem {
class BoardString;
}

// What is wrong with a level's movement script, read as the board reads it: words the board does
// not know, parameters that are not whole numbers, bad angles, and chains that would come back to
// where they started within one step.
class LevelScriptCheck {
public:
    struct Result {
        std::vector<std::string> problems;  // the row fails
        std::vector<std::string> notes;     // worth a look, plays as written
        bool loops = false;                 // comes back to where it started within one step
    };

    // `board` must have parsed.
    static Result Check(const std::string& script, const LinkSystem::BoardString& board, const std::string& boardText);
    // Steps run to find a loop when the script's state never repeats sooner.
    static constexpr int MaxSteps = 20000;
};
