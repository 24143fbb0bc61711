#include "ui/widgets/UIPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/UIPageHandle.h"

using namespace engine;

void UIPageView::Start() {
    if (!manualInit) InitPage(0, 0);
}

float UIPageView::ViewWidth() const {
    const auto* own = GetComponent<RectTransform>();
    return own ? own->size().x : 0.0f;
}

void UIPageView::InitPage(int startPage, int pageMax) {
    if (pageMax != 0) cellPrefabFillCount = pageMax;
    FillCell();
    rect = GetComponent<ScrollRect>();
    const auto* own = GetComponent<RectTransform>();
    const Vector2 view = own ? own->size() : Vector2{};
    RectTransform* strip = content.get();
    if (strip) {
        strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, view.x * static_cast<float>(pageMax));
        strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, view.y);
    }
    const float contentWidth = strip ? strip->size().x : 0.0f;
    float divisor = contentWidth - view.x;
    if (divisor == 0) divisor = 0.1f;
    posList.clear();
    for (int i = 0; i < pageMax; ++i) posList.push_back(view.x * static_cast<float>(i) / divisor);
    InitPageHandle(pageMax);
    PageTo(startPage, true);
    _isInitFinished = true;
}

void UIPageView::FillCell() {
    RectTransform* strip = content.get();
    if (strip == nullptr) return;
    const int n = cellPrefabFillCount - strip->childCount();
    if (n > 0 && cellPrefab) {
        for (int i = 0; i < n; ++i) cellPrefab.Instantiate(strip);
    } else if (n < 0) {
        for (Transform* child : strip->GetChildren())
            if (child->GetSiblingIndex() >= cellPrefabFillCount) Destroy(&child->gameObject());
    }
    const float w = ViewWidth();
    for (Transform* child : strip->GetChildren()) {
        if (child->gameObject().IsPendingDestroy()) continue;
        Vector3 p = child->localPosition();
        p.x = w * (static_cast<float>(child->GetSiblingIndex()) + 0.5f);
        child->SetLocalPosition(p);
    }
}

void UIPageView::InitPageHandle(int childCount) {
    UIPageHandle* handle = mPageHandle.get();
    if (handle == nullptr) return;
    handle->Init(0, childCount);
    if (handleListener_) handle->onTabChange.RemoveListener(*handleListener_);
    Handle<UIPageView> self(this);
    handleListener_ = handle->onTabChange.AddListener([self](int index) {
        if (self) self->OnPageValueChange(index);
    });
}

void UIPageView::PageTo(int index, bool noEffect) { StartCoroutine(PageToSequence(index, noEffect)); }

Task UIPageView::PageToSequence(int index, bool noEffect) {
    co_await WaitUntil([this] { return _isInitFinished; });
    if (index < 0 || index >= static_cast<int>(posList.size())) co_return;
    if (noEffect) {
        if (rect) rect->SetHorizontalNormalizedPosition(posList[static_cast<size_t>(index)]);
    } else {
        SnapTo(index);
    }
    SetCurrentPage(index);
    GetIndex(index);
}

void UIPageView::SnapTo(int index) {
    targethorizontal = posList[static_cast<size_t>(index)];
    isDrag = false;
    startTime = 0;
    stopMove = false;
    if (rect) rect->StopMovement();  // the snap, not the scroll view's inertia, moves it now
}

void UIPageView::SetCurrentPage(int index) {
    if (index == currentPageIndex) return;
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void UIPageView::GetIndex(int index) {
    if (UIPageHandle* handle = mPageHandle.get()) handle->ToggleTab(index);
}

void UIPageView::OnBeginDrag(PointerEventData&) {
    if (!_isInitFinished || rect == nullptr) return;
    isDrag = true;
    startDragHorizontal = rect->horizontalNormalizedPosition();
}

void UIPageView::OnEndDrag(PointerEventData&) {
    if (!_isInitFinished || rect == nullptr || posList.empty()) return;
    const float p = rect->horizontalNormalizedPosition();
    const float pc = std::clamp(p, 0.0f, 1.0f);
    const float d = std::fabs(p - startDragHorizontal);
    const int n = static_cast<int>(posList.size());
    const float step = 1.0f / static_cast<float>(n);
    int flick = 0;
    if (d / step > sensitivity && d < step * 0.5f) flick = p > startDragHorizontal ? 1 : -1;
    int nearest = 0;
    for (int i = 1; i < n; ++i)
        if (std::fabs(posList[static_cast<size_t>(i)] - pc) < std::fabs(posList[static_cast<size_t>(nearest)] - pc))
            nearest = i;
    const int target = std::clamp(nearest + flick, 0, n - 1);
    SetCurrentPage(target);
    GetIndex(target);
    SnapTo(target);
}

void UIPageView::Update() {
    if (isDrag || stopMove || rect == nullptr) return;
    startTime += Time::deltaTime();
    const float t = std::clamp(startTime * smooting, 0.0f, 1.0f);
    const float now = rect->horizontalNormalizedPosition();
    rect->SetHorizontalNormalizedPosition(now + (targethorizontal - now) * t);
    if (startTime * smooting >= 1) stopMove = true;
}
