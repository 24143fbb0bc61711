#pragma once

#include <array>
#include <string>
#include <vector>

namespace NxaNative::RedPacket {

// The withdrawal screen's amount tabs: 100, 200, 300 and 500 yuan; a badge on the first; the
// selected one shows its second frame.
class MoneySelectionTabs {
public:
    static constexpr std::array<int, 4> kAmounts = {100, 200, 300, 500};

    struct Tab {
        std::string label;
        bool badgeShown = false;
        int frameIndex = 0;
    };

    int selectionIndex = 0;
    std::vector<Tab> tabs;

    // The tabs as first shown, for `count` tab children.
    void Build(int count);
    void UpdateTabState(int index, bool isSelected);
    int SelectedAmount() const;
};

}  // namespace NxaNative::RedPacket
