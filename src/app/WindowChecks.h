#pragma once
// How the bots that drive the game (keyboard play, auto player) tell which open window is in the way.
namespace engine {
class GameObject;
}

namespace app {

// Always on screen while playing; never in the way of the board.
bool IsBackdrop(const engine::GameObject& window);
// A window that lets taps through (the home screen hidden behind a first level) is not in the way.
bool TakesTaps(const engine::GameObject& window);

}  // namespace app
