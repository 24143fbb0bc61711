/*
 * Draws the quest list from a rules object. MakeCells adds cells until there is one for each quest
 * step, the rules work out the states, and Show copies them to the widgets; Init and Refresh keep
 * that order. A cell's index under the layout ties it all together, as it picks the cell's state,
 * its pulse flag and the number passed to OnTouchCell.
 */
#include "ui/screens/economy/UIQuestBoard.h"

#include <algorithm>

#include "economy/manager/RedpacketManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/BhvSine.h"
#include "ui/UIPopAnimate.h"
#include "ui/widgets/UIFrameIndex.h"

namespace NxaNative::RedPacket {
namespace {

engine::Text* LabelAt(engine::Transform& cell, const char* path) {
    engine::Transform* t = cell.Find(path);
    return t ? t->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetLabel(engine::Transform& cell, const char* path, const std::string& text) {
    if (engine::Text* label = LabelAt(cell, path)) label->SetText(text);
}

BhvSine* PulseOf(engine::Transform& cell) {
    engine::Transform* button = cell.Find("Button");
    return button ? button->gameObject().GetComponent<BhvSine>() : nullptr;
}

}  // namespace

void UIQuestBoard::Awake() {
    logic_.playOpen = UIPopAnimate::OpeningOf(*this);
    logic_.playClose = UIPopAnimate::ClosingOf(*this);
}

void UIQuestBoard::Init() {
    transform().SetAsLastSibling();
    MakeCells();
    logic_.Init();
    Show();
}

void UIQuestBoard::Refresh() {
    MakeCells();
    logic_.Refresh();
    Show();
}

void UIQuestBoard::OnTouchCell(int index) {
    logic_.OnTouchCell(index);
    // The touch may have led the rules to close the board, and then there is nothing to draw.
    if (gameObject().activeInHierarchy()) Show();
}

void UIQuestBoard::Close() { logic_.Close(); }

void UIQuestBoard::OnButtonDown(const std::string& type) { logic_.OnButtonDown(type); }

void UIQuestBoard::OnDisable() { logic_.OnDisable(); }

void UIQuestBoard::MakeCells() {
    engine::Transform* cells = layout.get();
    if (cells == nullptr || !layoutCell) return;
    const int n = static_cast<int>(RedpacketManager::redpacketData.questStep.size());
    engine::Handle<UIQuestBoard> self(this);
    // Only adds cells: with 3 present and 5 steps two are made, and a later call with 5 steps
    // makes none.
    while (cells->childCount() < n) {
        engine::GameObject* cell = layoutCell.Instantiate(cells);
        // Without a new child the count wouldn't grow and the loop would not end.
        if (cell == nullptr) return;
        cell->transform().SetLocalScale({1, 1, 1});
        engine::Transform* button = cell->transform().Find("Button");
        if (button == nullptr) continue;
        // Matches the false that pulsing_ starts with; a pulse left on here would look like no
        // change to Show and keep running.
        if (auto* pulse = button->gameObject().GetComponent<BhvSine>()) pulse->SetEnabled(false);
        if (auto* press = button->gameObject().GetComponent<engine::Button>()) {
            engine::Handle<engine::Transform> tab(&cell->transform());
            press->onClick().AddListener([self, tab] {
                // The index is asked for at the press, so it holds even if the cell has moved
                // among its siblings.
                if (self && tab) self->OnTouchCell(tab->GetSiblingIndex());
            });
        }
    }
}

void UIQuestBoard::Show() {
    engine::Transform* cells = layout.get();
    if (cells == nullptr) return;
    // The cells show what the rules last worked out (a claim refreshes them when its video answers).
    logic_.cells.resize(std::max<size_t>(logic_.cells.size(), cells->childCount()));
    // Both lists now cover every child, so index i stays in range: 6 states and 8 children give 8
    // entries in each.
    pulsing_.resize(logic_.cells.size(), false);
    // Counts shown cells only, while i counts them all. With cell 1 hidden, cell 2 takes row 1 and
    // sits one spacing down, leaving no gap.
    int row = 0;
    int i = 0;
    for (engine::Transform* cell : cells->GetChildren()) {
        const QuestBoardLogic::Cell& state = logic_.cells[i];
        cell->gameObject().SetActive(state.shown);
        if (!state.shown) {
            ++i;
            continue;
        }
        if (auto* rect = cell->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -cellSpacing * static_cast<float>(row)});
        ++row;
        SetLabel(*cell, "TextTitle", state.title);
        SetLabel(*cell, "TextProgress", state.progress);
        SetLabel(*cell, "TextReward", state.reward);
        if (engine::Transform* bar = cell->Find("BarProgress"))
            if (auto* fill = bar->gameObject().GetComponent<engine::Image>()) fill->SetFillAmount(state.fill);
        if (engine::Transform* button = cell->Find("Button")) {
            if (auto* frames = button->gameObject().GetComponent<UIFrameIndex>()) frames->SetIndex(state.buttonFrame);
            SetLabel(*button, "label", state.buttonText);
        }
        // Switched only when the state differs, so redrawing doesn't disturb a running pulse. The
        // scale returns to 1 either way, as a stopped pulse may leave the button at another size.
        if (BhvSine* pulse = PulseOf(*cell); pulse && pulsing_[i] != state.pulse) {
            pulsing_[i] = state.pulse;
            pulse->transform().SetLocalScale({1, 1, 1});
            pulse->SetEnabled(state.pulse);
        }
        ++i;
    }
}

}  // namespace NxaNative::RedPacket
