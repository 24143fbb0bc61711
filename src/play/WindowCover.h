#pragma once
// Which open windows stand between the player and the board: they hold the level clock, and the
// bots that drive the game (keyboard play, auto player) answer them first.
namespace engine {
class GameObject;
}

class WindowCover {
public:
    // Always on screen while playing; never in the way of the board.
    static bool IsBackdrop(const engine::GameObject& window);
    // A window that lets taps through (the home screen hidden behind a first level) is not in the way.
    static bool TakesTaps(const engine::GameObject& window);
    // The topmost open window over the board, or nothing.
    static engine::GameObject* TopWindow();
    // A window over the board, or the level's number banner still crossing it: the level clock
    // waits, whoever opened the window and however many are stacked.
    static bool HoldsLevelClock();
};
