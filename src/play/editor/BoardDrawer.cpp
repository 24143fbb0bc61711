/*
 * Keeps the drawn board in slotList and mirrors it in one cell object per entry, found by its
 * "XxY" name. Loading, resizing and painting all change slotList; RefreshBoardState then recolours
 * the cells, recounts the tiles and rewrites the size fields and status line. SetBoardSize has to
 * run before cells are filled or painted, as it sizes slotList and builds the objects. Painting
 * recolours its cells at once but leaves the recount to LateUpdate through _updateFlag.
 */
#include "play/editor/BoardDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "linkboard/BoardString.h"
#include "linkboard/ParseIntOrZero.h"
#include "play/UIEditMain.h"

using engine::Color;
using engine::Input;
using engine::PointerButton;
using engine::Vector2;
using NxaUtils::Vector2Int;

// Keeps the editor and the parser on the same limits. If the parser allowed more, SetBoardSize
// could refuse a board that parsed, and LoadBoardData would go on to fill the old grid from it.
static_assert(BoardDrawer::kMaxWidth == LinkSystem::BoardString::MaxWidth &&
              BoardDrawer::kMaxHeight == LinkSystem::BoardString::MaxHeight);

namespace {

// Light enough to read on the editor's dark panel.
constexpr Color kErrorColour{1.0f, 0.36f, 0.3f, 1.0f};

std::string CellName(int x, int y) { return std::to_string(x) + "x" + std::to_string(y); }

void Recolour(engine::Transform& cell, bool tile) {
    if (cell.childCount() == 0) return;
    if (auto* image = cell.GetChild(0)->gameObject().GetComponent<engine::Image>()) {
        const float grey = tile ? BoardDrawer::kTileGrey : BoardDrawer::kEmptyGrey;
        image->SetColor({grey, grey, grey, 1});
    }
}

}  // namespace

void BoardDrawer::Awake() {
    if (!boardContent) boardContent = &transform();
}

void BoardDrawer::OnEnable() {
    // Measured here rather than at the first frame so the stored board is drawn at once.
    if (!measured_) {
        // Has to come before SetBoardSize, which derives the cell size and the grid's corner from
        // this rectangle. The grid built here at the current row and col is what remains if the
        // stored board cannot be read.
        TakeContentRect();
        SetBoardSize(row, col);
    }
    // Shown again after a collapse, the drawing stays as it was, saved or not: only a load
    // (paste, the board field, paste-all) replaces it.
    if (!drawn_) LoadBoardData(UIEditMain::LastEditBoard);
    // Set even when the load failed, so showing the drawer again does not retry it.
    drawn_ = true;
}

engine::RectTransform* BoardDrawer::Content() const {
    engine::Transform* content = boardContent.get();
    return content ? engine::RectTransform::Of(content) : nullptr;
}

void BoardDrawer::TakeContentRect() {
    // Set before the rectangle is looked up, so a missing one is reported once and not on every
    // show.
    measured_ = true;
    if (engine::RectTransform* rect = Content()) {
        const engine::Rect r = rect->rect();
        boardSize = {r.width, r.height};
        boardOriginPos = {r.x, r.y};
    } else {
        engine::Log::Error("BoardDrawer: the board content has no UI rectangle; nothing can be drawn");
    }
}

void BoardDrawer::SetDrawTool(int id) { drawTool = id == 0 ? 0 : 1; }

void BoardDrawer::SetDrawShape(int id) { drawShape = std::clamp(id, static_cast<int>(Cell), static_cast<int>(All)); }

bool BoardDrawer::LoadBoardData(const std::string& boardData) {
    // Stored before parsing, so it also holds text that was rejected.
    _curBoardData = boardData;
    const auto board = LinkSystem::BoardString::Parse(boardData);
    if (!board.ok()) {
        engine::Log::Warning("BoardDrawer: {}", board.error());
        const bool unreadable = board.problem() == LinkSystem::BoardString::Problem::Unreadable;
        ShowStatus(unreadable ? kNoDataMessage : kBadFormatMessage, true);
        return false;
    }
    // Resizes first so that slotList has an entry for each x and y below. The refresh inside it
    // still sees the old tiles, which is why RefreshBoardState runs again after the fill.
    SetBoardSize(board.width(), board.height());
    for (int x = 0; x < row; ++x)
        for (int y = 0; y < col; ++y) slotList[x][y] = board.IsTile(x, y) ? 1 : 0;
    RefreshBoardState();
    return true;
}

std::string BoardDrawer::SaveBoardData() {
    // The count is the one from the last RefreshBoardState. An empty grid has 0 tiles, which is
    // even, so it can be saved.
    if (drawBlockCount % 2 != 0) {
        ShowStatus(kOddCountMessage, true);
        return kSaveFailed;
    }
    return BoardText();
}

// Walks x outside and y inside, the order the header gives. A 2 by 2 grid whose only tile is at x
// 0, y 1 gives "2x2:0100".
std::string BoardDrawer::BoardText() const {
    std::string text = std::to_string(row) + "x" + std::to_string(col) + ":";
    for (int x = 0; x < row; ++x)
        for (int y = 0; y < col; ++y) text += CellAt(x, y) == 1 ? '1' : '0';
    return text;
}

void BoardDrawer::SetBoardSize(int width, int height) {
    // Only reached with sizes the editor draws; a bad one is a caller's fault, kept off the grid.
    if (width < 1 || height < 1 || width > kMaxWidth || height > kMaxHeight) {
        engine::Log::Error("BoardDrawer: refused to draw a {}x{} grid", width, height);
        return;
    }
    row = width;
    col = height;
    // The smaller quotient keeps cells square and inside the content, and the spare length is
    // split evenly on both sides. A 600 by 900 content with 4 by 4 cells gives min(150, 225) =
    // 150, so the grid starts 0 from the left and (900 - 600) / 2 = 150 above the bottom.
    cellSize = std::min(boardSize.x / row, boardSize.y / col);
    _leftMinPosition = Vector2{(boardSize.x - cellSize * row) / 2, (boardSize.y - cellSize * col) / 2} + boardOriginPos;

    for (auto& [name, cell] : cacheChildrenCell) {
        if (engine::Transform* t = cell.get()) {
            // Hidden now, freed at the end of the frame.
            t->gameObject().SetActive(false);
            engine::Destroy(&t->gameObject());
        }
    }
    cacheChildrenCell.clear();

    // Resizing keeps the tiles that still fit and adds new cells as empty. Going from 4 wide to 3
    // drops column 3, and going back to 4 brings it back empty.
    slotList.resize(static_cast<size_t>(row));
    for (auto& column : slotList) column.resize(static_cast<size_t>(col), 0);

    engine::Transform* parent = boardContent.get();
    for (int x = 0; x < row && parent && cellTemplate; ++x) {
        for (int y = 0; y < col; ++y) {
            engine::GameObject* cell = cellTemplate.Instantiate(parent);
            if (!cell) return;
            // The name is also the cache key used below, so it must be set first and match what
            // the CellName lookups ask for.
            cell->SetName(CellName(x, y));
            auto* rect = cell->GetComponent<engine::RectTransform>();
            cell->transform().SetLocalScale({1, 1, 1});
            if (rect) rect->SetSizeDelta({cellSize, cellSize});
            // Half a cell is added to reach the centre: with 150 unit cells, cell 0, 0 sits 75, 75
            // from the grid's lower-left corner.
            const Vector2 centre = _leftMinPosition + Vector2{(x + 0.5f) * cellSize, (y + 0.5f) * cellSize};
            cell->transform().SetLocalPosition({centre.x, centre.y, 0});
            cacheChildrenCell[cell->name()] = &cell->transform();
        }
    }
    RefreshBoardState();
}

// Checks against slotList itself rather than row and col, so the -1 also serves callers as their
// bounds test before indexing.
int BoardDrawer::CellAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(slotList.size())) return -1;
    const auto& column = slotList[static_cast<size_t>(x)];
    return y < static_cast<int>(column.size()) ? column[static_cast<size_t>(y)] : -1;
}

// Recounts from zero instead of adjusting the old count, so it is right after any mix of loads,
// resizes and strokes. Cells without an object are still counted.
void BoardDrawer::RefreshBoardState() {
    drawBlockCount = 0;
    for (int x = 0; x < row; ++x) {
        for (int y = 0; y < col; ++y) {
            const bool tile = CellAt(x, y) == 1;
            drawBlockCount += tile ? 1 : 0;
            auto it = cacheChildrenCell.find(CellName(x, y));
            engine::Transform* cell = it != cacheChildrenCell.end() ? it->second.get() : nullptr;
            if (cell) Recolour(*cell, tile);
        }
    }
    for (engine::InputField* field : GetComponentsInChildren<engine::InputField>(true)) {
        // Written without notifying, so showing the current size is not taken for an edit by the
        // user.
        if (field->gameObject().name() == "width") field->SetTextWithoutNotify(std::to_string(row));
        if (field->gameObject().name() == "height") field->SetTextWithoutNotify(std::to_string(col));
    }
    ShowStatus("当前一共有" + std::to_string(drawBlockCount) + "个方块", false);
    _updateFlag = false;
}

void BoardDrawer::ShowStatus(const std::string& text, bool error) {
    engine::Text* status = blockInfoText.get();
    if (!status) return;
    status->SetText(text);
    status->SetColor(error ? kErrorColour : Color::white());
}

void BoardDrawer::OnButtonDown(const std::string& type) {
    NxaUtils::AudioManager::Instance().Play("click", 1, false);
    if (type == "width_add" || type == "width_sub") {
        // At a limit the clamp gives the same size again: the cells are rebuilt and the drawing is
        // kept.
        SetBoardSize(std::clamp(row + (type == "width_add" ? 1 : -1), kMinWidth, kMaxWidth), col);
    } else if (type == "height_add" || type == "height_sub") {
        SetBoardSize(row, std::clamp(col + (type == "height_add" ? 1 : -1), kMinHeight, kMaxHeight));
    } else if (type == "save") {
        const std::string board = SaveBoardData();
        // A board string starts with its width, so it can never equal the failure word.
        // SaveBoardData has already put the reason in the status line.
        if (board == kSaveFailed) return;
        // Stored before the event goes out, so that listeners reading it get the new board.
        UIEditMain::LastEditBoard = board;
        NxaEvents::GlobalEvent::Dispatcher(NxaEvents::GlobalEvents::OnRefreshEditData);
    } else if (type == "copy") {
        engine::Platform::Current().SetClipboard(SaveBoardData());
    } else if (type == "paste") {
        LoadBoardData(engine::Platform::Current().GetClipboard());
    } else if (type == "close") {
        gameObject().SetActive(false);
    } else {
        engine::Log::Warning("BoardDrawer: no button \"{}\"", type);
    }
}

void BoardDrawer::OnEditBoardWidth(const std::string& value) {
    // Out-of-range numbers are pulled to the nearest limit: 0 becomes 2 and 25 becomes 10.
    SetBoardSize(std::clamp(LinkSystem::ParseIntOrZero(value), kMinWidth, kMaxWidth), col);
}

void BoardDrawer::OnEditBoardHeight(const std::string& value) {
    SetBoardSize(row, std::clamp(LinkSystem::ParseIntOrZero(value), kMinHeight, kMaxHeight));
}

bool BoardDrawer::CellUnder(Vector2 screen, Vector2Int& cell) const {
    const engine::RectTransform* rect = Content();
    if (!rect || cellSize <= 0) return false;
    const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen);
    if (!local) return false;
    const Vector2 p = *local - _leftMinPosition;
    // The cell containing the point; a point on a shared edge counts for the lower cell.
    cell = {static_cast<int>(std::ceil(p.x / cellSize - 1)), static_cast<int>(std::ceil(p.y / cellSize - 1))};
    return cell.x >= 0 && cell.y >= 0 && cell.x < row && cell.y < col;
}

bool BoardDrawer::PointerOnGrid(Vector2 screen) const {
    const engine::Transform* content = boardContent.get();
    engine::GameObject* hit = engine::UiRaycast::Topmost(screen);
    return content && hit && (&hit->transform() == content || hit->transform().IsChildOf(*content));
}

void BoardDrawer::Update() {
    // A click pressed and released between two frames paints too.
    auto down = [](PointerButton b) { return Input::GetButton(b) || Input::GetButtonDown(b); };
    const bool primary = down(PointerButton::Primary);
    if (!primary && !down(PointerButton::Secondary)) return;
    const Vector2 pointer = Input::PointerPosition();
    Vector2Int cell;
    if (!PointerOnGrid(pointer) || !CellUnder(pointer, cell)) return;
    // The secondary button paints the opposite value: tool 1 gives 2 % 2 = 0 and tool 0 gives 1.
    // With both buttons down the primary one wins.
    Paint(cell, primary ? drawTool : (drawTool + 1) % 2);
}

void BoardDrawer::Paint(Vector2Int at, int value) {
    switch (drawShape) {
        case Block:
            // Neighbours off the grid are dropped by SetOneBlock, so this brush at 0, 0 paints a
            // single cell.
            for (const Vector2Int d : {Vector2Int{0, 0}, Vector2Int{-1, 0}, Vector2Int{0, -1}, Vector2Int{-1, -1}})
                SetOneBlock({at.x + d.x, at.y + d.y}, value);
            break;
        case Cross:
            for (const Vector2Int d :
                 {Vector2Int{0, 0}, Vector2Int{-1, 0}, Vector2Int{1, 0}, Vector2Int{0, -1}, Vector2Int{0, 1}})
                SetOneBlock({at.x + d.x, at.y + d.y}, value);
            break;
        case All:
            for (int x = 0; x < row; ++x)
                for (int y = 0; y < col; ++y) SetOneBlock({x, y}, value);
            break;
        default: SetOneBlock(at, value); break;
    }
}

void BoardDrawer::SetOneBlock(Vector2Int pos, int slot) {
    // Keeps the indexing below in range, since brushes pass positions beyond the edges.
    if (CellAt(pos.x, pos.y) < 0) return;
    auto it = cacheChildrenCell.find(CellName(pos.x, pos.y));
    engine::Transform* cell = it != cacheChildrenCell.end() ? it->second.get() : nullptr;
    if (!cell) return;
    const int value = slot == 1 ? 1 : 0;
    slotList[static_cast<size_t>(pos.x)][static_cast<size_t>(pos.y)] = value;
    Recolour(*cell, value == 1);
    // Defers the recount, so filling a 10 by 16 grid with the All brush sets this 160 times and
    // costs one refresh.
    _updateFlag = true;
}

void BoardDrawer::LateUpdate() {
    if (_updateFlag) RefreshBoardState();
}
