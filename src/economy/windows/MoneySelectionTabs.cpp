#include "economy/windows/MoneySelectionTabs.h"

namespace NxaNative::RedPacket {

void MoneySelectionTabs::Build(int count) {
    tabs.clear();
    // A template with more children than amounts leaves the extra tabs blank.
    for (int i = 0; i < count; ++i) {
        Tab tab;
        if (i < static_cast<int>(kAmounts.size())) tab.label = std::to_string(kAmounts[i]) + "元";
        tab.badgeShown = i == 0;
        tab.frameIndex = i == selectionIndex ? 1 : 0;
        tabs.push_back(tab);
    }
}

void MoneySelectionTabs::UpdateTabState(int index, bool isSelected) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    tabs[index].frameIndex = isSelected ? 1 : 0;
    selectionIndex = index;
}

int MoneySelectionTabs::SelectedAmount() const {
    if (selectionIndex < 0 || selectionIndex >= static_cast<int>(kAmounts.size())) return 0;
    return kAmounts[selectionIndex];
}

}  // namespace NxaNative::RedPacket
