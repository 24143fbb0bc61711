#pragma once
// The withdrawal amounts as a tab row: each tab child carries a label (first child), a badge
// (second child, on the first tab only) and a frame switcher showing whether it is selected.
#include "economy/windows/MoneySelectionTabs.h"
#include "ui/widgets/UIBaseTab.h"

namespace NxaNative::RedPacket {

class UIMoneySelectionTab : public UIBaseTab {
public:
    int selectionIndex = 0;

    // The amount of the selected tab in yuan.
    int SelectedAmount() const;

    void UpdateTabState(engine::GameObject& tab, bool isSelected) override;

protected:
    void Start() override;

private:
    MoneySelectionTabs tabs_;
};

}  // namespace NxaNative::RedPacket
