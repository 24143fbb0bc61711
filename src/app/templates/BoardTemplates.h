#pragma once
// The board of the game scene and the pieces it makes at run time (tiles, path pieces, hammers),
// laid out in the 720 x 1280 portrait reference space. The top bar and the in-game HUD are windows
// of their own; the board leaves them their bands at the top and the item bar's at the bottom.
#include "engine/core/Template.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class BoardManager;

class BoardTemplates {
public:
    static constexpr engine::Vector2 kReference{720, 1280};
    static constexpr float kTopBarHeight = 110;
    static constexpr float kHudHeight = 150;
    static constexpr float kBottomBarHeight = 120;
    // The item bar, the combo counter between its buttons and the timed red packet buttons (the
    // rapid-tap hand bobbing over its button reaches highest) keep this much at the bottom.
    static constexpr float kBottomReserve = 240;
    static constexpr float kLineThickness = 48;
    // A little wider than the line, so that a dot rounds the corner it sits on.
    static constexpr float kDotSize = kLineThickness * 1.25f;
    // The band between the HUD and the item bar.
    static constexpr float kBandHeight = kReference.y - kTopBarHeight - kHudHeight - kBottomBarHeight;
    // Paths around the board run a cell outside its tiles. The board takes all the height between
    // the HUD and the bottom reserve, and its cells are sized (BoardManager::ringMargin) so that
    // the ring above and below with its corner dots stays inside; at the sides the path drawer
    // keeps the ring on screen. So a path there is never cut by the screen's edge nor hidden
    // under the HUD, the combo counter, the item bar or the timed buttons.
    static constexpr float kBoardWidth = 596;
    static constexpr float kBoardHeight = kReference.y - kTopBarHeight - kHudHeight - kBottomReserve;
    // The path drawer pulls paths around the board's sides in to its own edges: the screen's width
    // less a dot, so that such a line and its corners show whole.
    static constexpr float kDrawerWidth = kReference.x - kDotSize - 4;

    // The board background, covering the screen behind everything.
    static engine::Image& MakeBackground(engine::Transform* parent);
    // The board with its tile root, path drawer, blocker, red-packet bubble and win effects; its
    // BoardManager is set up with the tile template and the skins of "config/SpritePackageCfg".
    static BoardManager& MakeBoard(engine::Transform* parent, engine::Image* background);

    // One tile: face, picture, item icon (frame 0 red packet, frame 1 hammer), glaze
    // (majiangIcon) and selection highlight; a tap on it reaches Chess::OnSelectCell.
    static engine::GameObject* MakeChessTile(engine::Transform* parent);
    // A path piece, pivot at its left end, vertically centred.
    static engine::GameObject* MakePathLine(engine::Transform* parent);
    static engine::GameObject* MakePathDot(engine::Transform* parent);
    // An animated hammer with a particle burst, for AnimationHammer.
    static engine::GameObject* MakeHammer(engine::Transform* parent);

    static engine::Template ChessTile() { return {"ChessTile", &MakeChessTile}; }
    static engine::Template PathLine() { return {"Line", &MakePathLine}; }
    static engine::Template PathDot() { return {"Dot", &MakePathDot}; }
    static engine::Template Hammer() { return {"Hammer", &MakeHammer}; }
};
