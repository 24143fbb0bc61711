// Instantiate(GameObject&): copies a tree through each component's Clone().
#include <vector>

#include "engine/core/BuildScope.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {
// One source object in a flat list where parents come before their children.
struct Node {
    const GameObject* source;
    int parent;  // index into the node list, -1 for the root
};

// The source tree is listed before anything is made, so copying into the source's own subtree
// does not copy the copy.
void ListTree(const GameObject* o, int parent, std::vector<Node>& out) {
    // The index is taken before the push, so it is this object's own position. A root with child A
    // and grandchild B gives indices 0, 1, 2 with parents -1, 0, 1.
    int self = static_cast<int>(out.size());
    out.push_back({o, parent});
    for (Transform* child : o->transform().GetChildren()) ListTree(&child->gameObject(), self, out);
}

std::unique_ptr<Transform> CopyTransform(const Transform& source) {
    std::unique_ptr<Component> copy = source.Clone();
    if (auto* t = dynamic_cast<Transform*>(copy.get())) {
        // Ownership moves to the typed pointer, and only once the cast has succeeded; a failed
        // cast leaves the copy to be freed by its unique_ptr.
        copy.release();
        return std::unique_ptr<Transform>(t);
    }
    Log::Warning("Instantiate: {} on '{}' cannot be copied; a plain Transform is used", TypeNameOf(source),
                 source.name());
    // The fallback keeps the local placement but loses the source's transform class and its extra
    // settings.
    auto plain = std::make_unique<Transform>();
    plain->SetLocalPosition(source.localPosition());
    plain->SetLocalEulerAngles(source.localEulerAngles());
    plain->SetLocalScale(source.localScale());
    return plain;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    std::vector<Node> nodes;
    ListTree(&original, -1, nodes);

    CloneMap map;
    // Handles rather than pointers, because a RemapReferences call could free a component that is
    // still waiting its turn.
    std::vector<Handle<Component>> copies;
    std::vector<GameObject*> made(nodes.size(), nullptr);
    Handle<GameObject> root;
    {
        // Held open until references are remapped, so Awake and OnEnable on the copies do not run
        // while fields still point into the original tree.
        BuildScope scope;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const GameObject& src = *nodes[i].source;
            // The parent's copy already exists because of the list order.
            Transform* under = nodes[i].parent < 0 ? parent : &made[static_cast<size_t>(nodes[i].parent)]->transform();
            std::string name = i == 0 ? src.name() + "(Clone)" : src.name();
            GameObject* copy =
                GameObject::CreateWith(std::move(name), CopyTransform(src.transform()), under, src.activeSelf());
            made[i] = copy;
            map.Add(&src, copy);
            // Mapped separately, as the component loop below starts at 1 to skip the transform,
            // which CreateWith has already attached.
            map.Add(&src.transform(), &copy->transform());
            copies.emplace_back(&copy->transform());
            for (size_t k = 1; k < src.componentCount(); ++k) {
                const Component* c = src.GetComponentAt(k);
                std::unique_ptr<Component> cc = c->Clone();
                if (!cc) {
                    Log::Warning("Instantiate: {} on '{}' cannot be copied; left out", TypeNameOf(*c), src.name());
                    continue;
                }
                Component& attached = copy->AttachComponent(std::move(cc));
                map.Add(c, &attached);
                copies.emplace_back(&attached);
            }
        }
        root = made[0];
        // A separate pass after all copying, since a component may refer to one further along in
        // the tree.
        for (auto& h : copies)
            if (Component* c = h.get()) Lifecycle::Guard(c, "RemapReferences", [c, &map] { c->RemapReferences(map); });
    }
    // Closing the scope can run Awake, which may destroy the copy; the handle then gives null
    // instead of a dangling pointer.
    return root.get();
}

}  // namespace engine
