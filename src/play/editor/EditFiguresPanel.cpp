/*
 * Turns the board, script and pair count being edited into one key each frame and restarts the
 * trial deals when that key changes. Until the deals are over, each frame plays one slice and
 * shows the progress; after that the medians stay up without further work. An unusable board shows
 * a notice instead.
 */
#include "play/editor/EditFiguresPanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "linkboard/BoardString.h"
#include "play/UIEditMain.h"
#include "play/editor/BoardDrawer.h"

namespace {

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

std::string EditFiguresPanel::EditedBoard() const {
    engine::GameObject* root = drawerRoot.get();
    const BoardDrawer* drawer = root ? root->GetComponent<BoardDrawer>() : nullptr;
    // A closed or disabled drawer may hold unsaved strokes; the figures then follow the saved
    // board.
    if (drawer && drawer->isActiveAndEnabled()) return drawer->BoardText();
    return UIEditMain::LastEditBoard;
}

void EditFiguresPanel::Update() {
    const std::string board = EditedBoard();
    const std::string level =
        board + '\t' + UIEditMain::LastEditCommand + '\t' + std::to_string(UIEditMain::LastEditPairs);
    if (level != level_) {
        level_ = level;
        const auto parsed = LinkSystem::BoardString::Parse(board);
        // An odd tile count is a drawing still in progress: nothing to deal yet.
        valid_ = parsed.ok() && parsed.TileCount() > 0 && parsed.TileCount() % 2 == 0;
        figures_.Start(valid_ ? board : std::string(), UIEditMain::LastEditCommand, UIEditMain::LastEditPairs);
        // Lets the finished branch below write the texts once more for the new level, then stay
        // idle.
        shownDone_ = false;
        Show();
    }
    if (!valid_ || figures_.done()) {
        if (!shownDone_) Show();
        shownDone_ = true;
        return;
    }
    // The time is checked between matches, so a slice always gets at least one step done.
    figures_.Step(kSliceBudget);
    Show();
}

void EditFiguresPanel::Show() {
    engine::Text* seconds = secondsText.get();
    engine::Text* tight = tightnessText.get();
    if (!seconds || !tight) return;
    if (!valid_) {
        seconds->SetText("试算：—");
        tight->SetText("方块须为偶数");
        return;
    }
    const auto& deals = figures_.deals();
    // Equals the default deal count that Start is called with; passing another count there means
    // changing this too.
    const int total = BoardFigures::kDeals;
    if (!figures_.done()) {
        seconds->SetText("试算 " + std::to_string(deals.size()) + "/" + std::to_string(total));
        tight->SetText("…");
        return;
    }
    // Counts each deal that was not cleared, whether it ran past the timer or had no solution
    // left.
    const auto lost = std::count_if(deals.begin(), deals.end(), [](const BoardFigures::Deal& d) { return !d.cleared; });
    seconds->SetText("中位 " + OneDecimal(figures_.MedianSeconds()) + " 秒");
    std::string line = "最紧 " + std::to_string(figures_.MedianTightness()) + " 对";
    if (lost > 0) line += " · " + std::to_string(lost) + "局超时";
    tight->SetText(line);
}
