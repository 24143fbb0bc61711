#pragma once
// The page dots of a page view; the first dot is the template for more.
#include "ui/widgets/UIBaseTab.h"

class UIPageHandle : public UIBaseTab {
public:
    // One dot per page: copies of the first are added, surplus dots hidden. `page` is not used.
    void Init(int page, int pageMax);
    using UIBaseTab::Init;
    void OnButtonDown(int index) override;

protected:
    void UpdateTabState(engine::GameObject& handle, bool isSelected) override;
};
