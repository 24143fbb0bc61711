#include "engine/ui/UiRaycast.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// What a component is to the raycast, asked once per dynamic type: the casts cost more than the
// rest of the walk together. Main thread only, like the rest of the UI.
enum class Kind : unsigned char { Other, Group, Mask, Graphic };

Kind KindOf(Component& c) {
    static std::unordered_map<const std::type_info*, Kind> kinds;
    const std::type_info* type = &typeid(c);
    if (const auto it = kinds.find(type); it != kinds.end()) return it->second;
    const Kind kind = dynamic_cast<CanvasGroup*>(&c)  ? Kind::Group
                      : dynamic_cast<RectMask2D*>(&c) ? Kind::Mask
                      : dynamic_cast<Graphic*>(&c)    ? Kind::Graphic
                                                      : Kind::Other;
    kinds.emplace(type, kind);
    return kind;
}

struct Walk {
    Vector2 point;
    Canvas* canvas;
    std::vector<RaycastResult>& out;
    bool firstOnly = false;  // Topmost: the first hit is the answer

    bool Done() const { return firstOnly && !out.empty(); }

    // `open`: the groups above let raycasts through. One pass over the components: groups in
    // their order, a mask that misses ends the subtree, graphics tried last component first.
    void Visit(const Transform& t, bool open) {
        GameObject& go = t.gameObject();
        if (!go.activeSelf()) return;
        const std::size_t count = go.componentCount();
        bool hasGraphic = false;
        for (std::size_t k = 1; k < count; ++k) {
            Component* c = go.GetComponentAt(k);
            switch (KindOf(*c)) {
                case Kind::Group:
                    if (auto* g = static_cast<CanvasGroup*>(c); g->enabled())
                        open = (g->ignoreParentGroups() || open) && g->blocksRaycasts();
                    break;
                case Kind::Mask:
                    if (auto* m = static_cast<RectMask2D*>(c); m->enabled() && !m->Contains(point)) return;
                    break;
                case Kind::Graphic: hasGraphic = true; break;
                case Kind::Other: break;
            }
        }
        for (int i = t.childCount() - 1; i >= 0 && !Done(); --i) Visit(*t.GetChild(i), open);
        if (!open || !hasGraphic || Done()) return;
        for (std::size_t k = count; k-- > 1;) {
            Component* c = go.GetComponentAt(k);
            if (KindOf(*c) != Kind::Graphic) continue;
            auto* g = static_cast<Graphic*>(c);
            if (g->enabled() && g->raycastTarget() && g->Raycast(point)) {
                out.push_back({&go, g, canvas});
                if (Done()) return;
            }
        }
    }
};

std::vector<RaycastResult> Cast(Vector2 screen, bool firstOnly) {
    std::vector<RaycastResult> out;
    for (Canvas* c : Canvas::RootCanvasesTopFirst()) {
        const Transform* parent = c->transform().parent();
        Walk{screen, c, out, firstOnly}.Visit(c->transform(), parent ? CanvasGroup::RaycastsAt(*parent) : true);
        if (firstOnly && !out.empty()) break;
    }
    return out;
}

}  // namespace

std::vector<RaycastResult> UiRaycast::RaycastAll(Vector2 screen) { return Cast(screen, false); }

GameObject* UiRaycast::Topmost(Vector2 screen) {
    const auto hits = Cast(screen, true);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

}  // namespace engine
