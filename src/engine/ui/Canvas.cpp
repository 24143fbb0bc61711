/*
 * Keeps one process-wide list of the enabled canvases and fits the root ones to the window.
 * Enabling and disabling maintain the list; the per-frame refit and the top-first ordering walk
 * it. Whether a canvas is a root is not stored but read from the parent chain on each call, so a
 * canvas moved in the tree gives the right answer at the next call. Collecting graphics does not
 * use the list: it walks the transform tree below one canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

struct Registry {
    std::vector<Canvas*> enabled;
    unsigned long long counter = 0;
};

Registry& R() {
    static Registry& r = *new Registry;
    return r;
}

void Collect(const Transform& t, std::vector<Graphic*>& out) {
    // An inactive object ends the walk for its whole subtree, while a disabled graphic is left out
    // alone and its children are still visited. A parent is added before its children, so children
    // are drawn over it.
    if (!t.gameObject().activeInHierarchy()) return;
    t.gameObject().ForEachComponent<Graphic>([&out](Graphic& g) {
        if (g.enabled()) out.push_back(&g);
    });
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), out);
}

}  // namespace

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(&transform()); }

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        for (Canvas* c : p->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on to the top of the tree, so the highest enabled canvas wins. With none
    // above, the answer is this canvas, even when it is itself disabled.
    for (Transform* p = transform().parent(); p; p = p->parent())
        for (Canvas* c : p->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) root = c;
    return root;
}

void Canvas::Awake() {
    if (!rectTransform()) Log::Error("Canvas on '{}' needs a RectTransform; it is not laid out", name());
}

// The raycast keeps a list per root canvas: which canvases are roots may change here.
void Canvas::OnEnable() {
    UiRaycast::MarkTargetsChanged();
    // Each enabling takes a new, higher number, so no two enabled canvases tie in the sort below.
    enableOrder_ = ++R().counter;
    R().enabled.push_back(this);
    UpdateRect();
}

void Canvas::OnDisable() {
    UiRaycast::MarkTargetsChanged();
    std::erase(R().enabled, this);
}

void Canvas::UpdateRect() {
    RectTransform* r = rectTransform();
    if (!r || !isRootCanvas()) return;
    const Platform& platform = Platform::Current();
    const PixelSize screen = platform.ScreenSize();
    const auto* scaler = GetComponent<CanvasScaler>();
    float s = 1.0f;
    if (scaler && scaler->enabled()) {
        // The safe area changes only the scale; the rectangle below still covers the whole screen.
        const PixelRect safe = platform.SafeArea();
        const bool safeOnly = scaler->fitsSafeArea() && safe.width > 0 && safe.height > 0;
        s = scaler->ScaleFactorFor(safeOnly ? PixelSize{safe.width, safe.height} : screen);
    }
    scaleFactor_ = s > 0 ? s : 1.0f;
    const Vector2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // A 1080 x 1920 window at scale 1.5 gives a size of 720 x 1280 UI units, centred at (540,
    // 960).
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta(pixels / scaleFactor_);
    r->SetAnchoredPosition(pixels * 0.5f);
    r->SetLocalScale({scaleFactor_, scaleFactor_, 1});
}

void Canvas::ForceUpdateCanvases() {
    // Loops over a copy, so a change to the list during a refit cannot invalidate the iteration.
    for (Canvas* c : std::vector<Canvas*>(R().enabled)) c->UpdateRect();
}

std::vector<Canvas*> Canvas::RootCanvasesTopFirst() {
    std::vector<Canvas*> roots;
    for (Canvas* c : R().enabled)
        if (c->isRootCanvas()) roots.push_back(c);
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ > b->sortingOrder_;
        return a->enableOrder_ > b->enableOrder_;
    });
    return roots;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    Collect(transform(), out);
    return out;
}

}  // namespace engine
