#pragma once
// The board editor's try-play hand-over: the board it sends to the game scene and the flag that
// says a level is being tried. The editor itself is built elsewhere.
#include <string>

class UIEditMain {
public:
    static inline bool TryPlayFlag = false;
    static inline std::string LastEditBoard;
    static inline std::string LastEditCommand;
    static inline int LastEditPairs = 6;
};
