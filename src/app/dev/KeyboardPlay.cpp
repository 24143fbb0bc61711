/*
 * Lets the keyboard play the board and answer windows. The constructor registers OnKey with the
 * key router and Frame with the late update. A key goes to the topmost window if there is one,
 * otherwise to the board while the game timer runs, and the handlers return whether they used it.
 * Board keys change the cell in x_ and y_, and PlaceCursor then makes, moves or hides the cursor
 * object. Frame calls PlaceCursor too, so the cursor also follows changes that no key caused, such
 * as a window opening.
 */
#include "app/dev/KeyboardPlay.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "linkboard/ILinkSlot.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/GameManager.h"
#include "play/UIGameMain.h"
#include "play/WindowCover.h"
#include "ui/UIGameFlow.h"
#include "ui/UIManager.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITopState.h"

namespace app {
namespace {

using engine::Key;

// The buttons that answer a window, most wanted first.
constexpr std::array<std::string_view, 11> kMainButtons{"agree", "next", "start", "ok", "open", "collect",
                                                        "sign",  "yes",  "get",   "go", "close"};
// Here "close" comes first, while among the main buttons it is the last resort.
constexpr std::array<std::string_view, 4> kBackButtons{"close", "back", "cancel", "home"};
// The cursor's share of a cell: a little over the tile, like the selection light.
constexpr float kCursorShare = 1.2f;

// Runs the click handlers directly, without a pointer event, so callers must have checked that the
// button can be pressed.
void Press(engine::Button& button) {
    engine::Log::Info("Keyboard: presses \"{}\"", button.gameObject().name());
    button.onClick().Invoke();
}

}  // namespace

KeyboardPlay::KeyboardPlay() {
    keys_ = engine::KeyRouter::Add(engine::KeyRouter::kGame, [this](Key key) { return OnKey(key); });
    hook_ = engine::ScopedHook(engine::FramePhase::LateUpdate, [this] { Frame(); });
}

KeyboardPlay::~KeyboardPlay() {
    // The frame hook goes before the cursor does, since PlaceCursor makes a new cursor when it is
    // wanted and missing.
    hook_ = engine::ScopedHook();
    if (engine::GameObject* c = cursor_.get()) engine::Destroy(c);
}

bool KeyboardPlay::cursorShown() const {
    // The cursor is made only when first needed, so there may be none yet.
    const engine::GameObject* c = cursor_.get();
    return c && c->activeSelf();
}

engine::GameObject* KeyboardPlay::TopWindow() { return WindowCover::TopWindow(); }

engine::Button* KeyboardPlay::FindButton(engine::GameObject& window, std::span<const std::string_view> names) {
    const std::vector<engine::Button*> buttons = window.GetComponentsInChildren<engine::Button>();
    // Names are the outer loop, so their order decides, not the order of the buttons: with both
    // "back" and "close" live, Escape finds "close" even if "back" stands first in the window.
    for (std::string_view name : names)
        for (engine::Button* b : buttons)
            if (b->gameObject().name() == name && b->IsInteractable() && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
}

bool KeyboardPlay::OnKey(Key key) {
    // A window gets the key even if it has no use for it, so the arrows do not move the cursor
    // beneath it.
    if (engine::GameObject* window = TopWindow()) return OnWindowKey(*window, key);
    BoardManager* board = BoardManager::Instance;
    // Comes before the key is handled, so that a move on a new board counts from its first cell.
    SyncBoard(board);
    if (board && GameManager::Instance && GameManager::Instance->isTimerRun) return OnBoardKey(*board, key);
    return false;
}

bool KeyboardPlay::OnWindowKey(engine::GameObject& window, Key key) {
    engine::Button* button = nullptr;
    if (key == Key::Escape) {
        button = FindButton(window, kBackButtons);
    } else if (key == Key::Return || key == Key::Space) {
        button = FindButton(window, kMainButtons);
        // A window of one button: that one.
        if (!button) {
            std::vector<engine::Button*> live;
            for (engine::Button* b : window.GetComponentsInChildren<engine::Button>())
                if (b->IsInteractable() && b->gameObject().activeInHierarchy()) live.push_back(b);
            // With several live buttons and no known name there is no telling which is meant, so
            // the key stays unused.
            if (live.size() == 1) button = live.front();
        }
    }
    if (!button) return false;
    Press(*button);
    return true;
}

bool KeyboardPlay::OnBoardKey(BoardManager& board, Key key) {
    // y grows upwards, so Up adds one and cell (0, 0) is at the bottom left.
    int dx = 0, dy = 0;
    switch (key) {
        case Key::Left:
        case Key::A: dx = -1; break;
        case Key::Right:
        case Key::D: dx = 1; break;
        case Key::Up:
        case Key::W: dy = 1; break;
        case Key::Down:
        case Key::S: dy = -1; break;
        case Key::Escape: UIGameFlow::PauseGame(true); return true;
        case Key::Return:
        case Key::Space: {
            if (board.blockedMask && board.blockedMask->activeInHierarchy()) return true;  // the board is moving
            Chess* tile = TileAt(board, x_, y_);
            // Invokes the tile's own button, as a tap would. An empty cell taps nothing, but the
            // key still counts as used and brings the cursor back.
            engine::Button* button = tile ? tile->gameObject().GetComponent<engine::Button>() : nullptr;
            if (button && button->IsInteractable()) button->onClick().Invoke();
            shown_ = true;
            PlaceCursor();
            return true;
        }
        default: return false;
    }
    // row() bounds x and col() bounds y. With row() at 4, x stays in 0..3 and Right at 3 changes
    // nothing. The inner max keeps the upper bound from falling below the lower one on a board of
    // size zero, which std::clamp does not allow.
    x_ = std::clamp(x_ + dx, 0, std::max(0, board.board.row() - 1));
    y_ = std::clamp(y_ + dy, 0, std::max(0, board.board.col() - 1));
    shown_ = true;
    PlaceCursor();
    return true;
}

void KeyboardPlay::SyncBoard(const BoardManager* board) {
    // The kept pointer is only compared, never followed, as the old board may be gone.
    if (board == board_) return;
    // A new board (a scene reload): the cursor starts again at the bottom left.
    board_ = board;
    x_ = y_ = 0;
    if (engine::GameObject* old = cursor_.get()) engine::Destroy(old);
    // Emptied at once, so that the next PlaceCursor makes a cursor under the new board.
    cursor_.reset();
}

// Null when the cell has no slot, or its slot holds nothing or something other than a Chess.
Chess* KeyboardPlay::TileAt(BoardManager& board, int x, int y) const {
    Chess* found = nullptr;
    board.board.Walk(
        [&](LinkSystem::ILinkSlot* slot, int sx, int sy) {
            if (sx == x && sy == y) found = dynamic_cast<Chess*>(slot->GetCell());
        },
        false);
    return found;
}

void KeyboardPlay::Frame() {
    // Runs before PlaceCursor, so a pointer press hides the cursor in the same frame.
    for (const engine::InputEvent& e : engine::Input::FrameEvents())
        if (e.type == engine::InputEvent::Type::ButtonDown) shown_ = false;
    PlaceCursor();
}

void KeyboardPlay::PlaceCursor() {
    BoardManager* board = BoardManager::Instance;
    const bool inLevel = board && GameManager::Instance && GameManager::Instance->isTimerRun;
    SyncBoard(board);
    if (board) {
        // The size may have changed since the last key, so the cell is brought back inside the
        // board before its position is asked for.
        x_ = std::clamp(x_, 0, std::max(0, board->board.row() - 1));
        y_ = std::clamp(y_, 0, std::max(0, board->board.col() - 1));
    }
    engine::GameObject* cursor = cursor_.get();
    // Made on the first use, so a run without board keys has no cursor object. Being a child of
    // the board, it takes its position in the board's own space.
    if (!cursor && board && shown_) {
        cursor = engine::GameObject::Create<engine::RectTransform>("keyboardCursor", &board->transform());
        auto& image = cursor->AddComponent<engine::Image>();
        const auto atlas = engine::Resources::Shared().LoadSpriteAtlas("atlas/tile");
        image.SetSprite(atlas ? atlas->GetSprite("select") : nullptr);
        // The theme's cream, apart from the gold selection light and in the board's colours.
        image.SetColor({1.0f, 0.965f, 0.894f, 0.95f});
        // The cursor lies over the tile and would otherwise catch the pointer's taps meant for it.
        image.SetRaycastTarget(false);
        cursor_ = cursor;
    }
    if (!cursor) return;
    // Nothing to point at on an emptied board, and nothing to do under a window.
    const bool show = shown_ && inLevel && !board->board.IsBoardEmpty() && !board->IsFinishing() && !TopWindow();
    if (cursor->activeSelf() != show) cursor->SetActive(show);
    if (!show) return;
    // Drawn over the tiles and the path.
    cursor->transform().SetAsLastSibling();
    const auto p = board->board.GetLocalPos(NxaUtils::Vector2Int{x_, y_});
    cursor->transform().SetLocalPosition({p.x, p.y, 0});
    // A cell of 100 gives a cursor of 120, 10 over on each side.
    const float side = board->board.cellSize() * kCursorShare;
    if (auto* rect = engine::RectTransform::Of(&cursor->transform())) rect->SetSizeDelta({side, side});
}

}  // namespace app
