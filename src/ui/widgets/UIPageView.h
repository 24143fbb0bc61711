#pragma once
// A horizontally swiped page view over a scroll view on the same object: pages are cells laid
// side by side in `content`, and a drag snaps to the nearest page, or one on when flicked.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/EventHandlers.h"
#include "ui/widgets/UIBaseTab.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine
class UIPageHandle;

class UIPageView : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    engine::ScrollRect* rect = nullptr;
    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    engine::Handle<engine::RectTransform> content;
    bool stopMove = true;
    float smooting = 4;
    float sensitivity = 0.15f;
    float startTime = 0;
    bool manualInit = false;
    engine::Template cellPrefab;
    int cellPrefabFillCount = 0;
    float startDragHorizontal = 0;
    engine::Handle<UIPageHandle> mPageHandle;

    // The current page, 0 before any.
    int page() const { return currentPageIndex < 0 ? 0 : currentPageIndex; }
    bool isInitFinished() const { return _isInitFinished; }
    void InitPage(int page, int pageMax);
    void FillCell();
    void InitPageHandle(int childCount);
    void PageTo(int index) { PageTo(index, false); }
    // Once the layout is done; an index outside the pages is ignored.
    void PageTo(int index, bool noEffect);
    void OnPageValueChange(int index) { PageTo(index, false); }
    void GetIndex(int index);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    float ViewWidth() const;
    void SetCurrentPage(int index);
    void SnapTo(int index);
    engine::Task PageToSequence(int index, bool noEffect);

    bool _isInitFinished = false;
    std::optional<UIBaseTab::TabChangeEvent::Id> handleListener_;
};
