/*
 * Fills a row of tabs from the rules' table and keeps the selected one by its sibling index, from
 * which the amount is looked up.
 */
#include "ui/screens/economy/UIMoneySelectionTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIFrameIndex.h"

namespace NxaNative::RedPacket {

void UIMoneySelectionTab::Start() {
    tabs_.selectionIndex = selectionIndex;
    // Built for the actual child count, because the loop below takes one entry for each child.
    tabs_.Build(transform().childCount());
    int i = 0;
    for (engine::Transform* child : transform().GetChildren()) {
        const MoneySelectionTabs::Tab& tab = tabs_.tabs[i++];
        // Each child is checked for its parts, so a tab without a label or badge is still given
        // its frame.
        if (child->childCount() > 0)
            if (auto* label = child->GetChild(0)->gameObject().GetComponent<engine::Text>()) label->SetText(tab.label);
        if (child->childCount() > 1) child->GetChild(1)->gameObject().SetActive(tab.badgeShown);
        if (auto* frames = child->gameObject().GetComponent<UIFrameIndex>()) frames->SetIndex(tab.frameIndex);
    }
    curIndex = selectionIndex;
    Init();
}

void UIMoneySelectionTab::UpdateTabState(engine::GameObject& tab, bool isSelected) {
    if (auto* frames = tab.GetComponent<UIFrameIndex>()) frames->SetIndex(isSelected ? 1 : 0);
    // Only the selected tab's place is kept: every tab passes through here on a change.
    if (isSelected) selectionIndex = tab.transform().GetSiblingIndex();
}

int UIMoneySelectionTab::SelectedAmount() const {
    const auto& amounts = MoneySelectionTabs::kAmounts;
    // An index outside the table gives 0: with n amounts, both -1 and n do.
    return selectionIndex >= 0 && selectionIndex < static_cast<int>(amounts.size()) ? amounts[selectionIndex] : 0;
}

}  // namespace NxaNative::RedPacket
