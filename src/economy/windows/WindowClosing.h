#pragma once

#include <functional>

namespace NxaNative::RedPacket {

// How a reward window with a closing callback goes away: the close is announced on the game's
// events, the closing plays when the window has one, and the callback runs at its end.
class WindowClosing {
public:
    using Play = std::function<void(std::function<void()>)>;
    // `onWindowClose` is copied now: the callback that was set when the close began is the one run.
    static void Run(const Play& playClose, const std::function<void()>& onWindowClose);
};

}  // namespace NxaNative::RedPacket
