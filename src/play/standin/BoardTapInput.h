#pragma once
// Stand-in for the tiles' buttons and the UI raycast until the UI toolkit lands: a press and a
// release on the same tile is a tap on it (Chess::OnSelectCell). The topmost tile under the
// pointer takes it; while the board's blocker is up, taps on the board go nowhere. Window pixels
// are taken as world units (a 720 x 1280 window over the reference layout).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class BoardManager;
class Chess;

class BoardTapInput : public engine::Component {
public:
    // The tile a tap at this window position would reach, or null.
    static Chess* TileAt(const BoardManager& board, float x, float y);

protected:
    void Update() override;

private:
    engine::Handle<Chess> pressed_;
};
