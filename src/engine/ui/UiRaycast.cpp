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
// rest of the work together. Main thread only, like the rest of the UI.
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

// Every graphic below a root canvas, whatever its state, in the order hits are taken: children
// before their parent, later siblings first, later components first (drawing order reversed).
void CollectTopFirst(const Transform& t, std::vector<Graphic*>& out) {
    for (int i = t.childCount() - 1; i >= 0; --i) CollectTopFirst(*t.GetChild(i), out);
    const GameObject& go = t.gameObject();
    for (std::size_t k = go.componentCount(); k-- > 1;)
        if (Component* c = go.GetComponentAt(k); KindOf(*c) == Kind::Graphic) out.push_back(static_cast<Graphic*>(c));
}

struct Kept {
    std::uint64_t structure = ~std::uint64_t{0};
    std::uint64_t targets = ~std::uint64_t{0};
    std::unordered_map<const Canvas*, std::vector<Graphic*>> lists;
};

Kept& K() {
    static Kept& k = *new Kept;
    return k;
}

// Whether the objects from the canvas down to `at` let a hit through: all active, every mask on
// the way holds the point, and the groups (in tree and component order) leave it open.
bool PathAllows(const Transform& canvas, const Transform& at, Vector2 point, bool open) {
    static std::vector<const Transform*>& path = *new std::vector<const Transform*>;
    path.clear();
    for (const Transform* t = &at; t; t = t == &canvas ? nullptr : t->parent()) path.push_back(t);
    for (std::size_t i = path.size(); i-- > 0;) {
        const GameObject& go = path[i]->gameObject();
        if (!go.activeSelf()) return false;
        for (std::size_t k = 1; k < go.componentCount(); ++k) {
            Component* c = go.GetComponentAt(k);
            switch (KindOf(*c)) {
                case Kind::Group:
                    if (auto* g = static_cast<CanvasGroup*>(c); g->enabled())
                        open = (g->ignoreParentGroups() || open) && g->blocksRaycasts();
                    break;
                case Kind::Mask:
                    if (auto* m = static_cast<RectMask2D*>(c); m->enabled() && !m->Contains(point)) return false;
                    break;
                default: break;
            }
        }
    }
    return open;
}

std::vector<RaycastResult> Cast(Vector2 screen, bool firstOnly, std::uint64_t targetsEpoch) {
    Kept& kept = K();
    if (kept.structure != Transform::StructureEpoch() || kept.targets != targetsEpoch) {
        kept.lists.clear();
        kept.structure = Transform::StructureEpoch();
        kept.targets = targetsEpoch;
    }
    std::vector<RaycastResult> out;
    for (Canvas* c : Canvas::RootCanvasesTopFirst()) {
        const Transform& root = c->transform();
        auto [it, made] = kept.lists.try_emplace(c);
        if (made) CollectTopFirst(root, it->second);
        const Transform* parent = root.parent();
        const bool open = parent ? CanvasGroup::RaycastsAt(*parent) : true;
        for (Graphic* g : it->second) {
            if (!g->enabled() || !g->raycastTarget() || !g->gameObject().activeInHierarchy()) continue;
            if (!g->Raycast(screen) || !PathAllows(root, g->transform(), screen, open)) continue;
            out.push_back({&g->gameObject(), g, c});
            if (firstOnly) return out;
        }
    }
    return out;
}

}  // namespace

std::vector<RaycastResult> UiRaycast::RaycastAll(Vector2 screen) { return Cast(screen, false, targetsEpoch_); }

GameObject* UiRaycast::Topmost(Vector2 screen) {
    const auto hits = Cast(screen, true, targetsEpoch_);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

}  // namespace engine
