#include "engine/ui/UiRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

struct Walk {
    Vector2 point;
    Canvas* canvas;
    std::vector<RaycastResult>& out;

    // `open`: the groups above let raycasts through.
    void Visit(const Transform& t, bool open) {
        GameObject& go = t.gameObject();
        if (!go.activeSelf()) return;
        for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            open = (g->ignoreParentGroups() || open) && g->blocksRaycasts();
        }
        for (RectMask2D* m : go.GetComponents<RectMask2D>())
            if (m->enabled() && !m->Contains(point)) return;
        for (int i = t.childCount() - 1; i >= 0; --i) Visit(*t.GetChild(i), open);
        if (!open) return;
        const auto graphics = go.GetComponents<Graphic>();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (g->enabled() && g->raycastTarget() && g->Raycast(point)) out.push_back({&go, g, canvas});
        }
    }
};

}  // namespace

std::vector<RaycastResult> UiRaycast::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> out;
    for (Canvas* c : Canvas::RootCanvasesTopFirst()) {
        const Transform* parent = c->transform().parent();
        Walk{screen, c, out}.Visit(c->transform(), parent ? CanvasGroup::RaycastsAt(*parent) : true);
    }
    return out;
}

GameObject* UiRaycast::Topmost(Vector2 screen) {
    const auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

}  // namespace engine
