#pragma once
// Hands out windows by their component type. A window is a child of the UI root whose own object
// carries its component; it is made from its template the first time it is asked for and found
// again afterwards, switched off or not. No stack, no history: the caller Init()s what it gets.
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"

class UIManager : public engine::Component {
public:
    // A window template and the type of the window component its root carries.
    struct Prefab {
        std::type_index type;
        engine::Template templ;

        template <class T>
        static Prefab Of(engine::Template templ) {
            return {std::type_index(typeid(T)), std::move(templ)};
        }
    };

    static inline UIManager* Instance = nullptr;

    std::vector<Prefab> mPrefabList;
    bool hideOnStart = false;
    engine::Handle<engine::GameObject> mUILockMask;

    template <class T>
    T* OpenWindow() {
        return GetWindow<T>();
    }

    // Found among the root's children (switched-off ones too) or made from its template, then
    // switched on. A window whose destruction is already scheduled is not handed out again.
    template <class T>
    T* GetWindow() {
        if constexpr (!std::is_base_of_v<engine::Component, T>) {
            return nullptr;
        } else {
            for (engine::Transform* child : transform().GetChildren()) {
                engine::GameObject& go = child->gameObject();
                if (IsLeaving(go)) continue;
                if (T* found = go.GetComponent<T>()) {
                    go.SetActive(true);
                    return found;
                }
            }
            const engine::Template* templ = GetFromPrefab<T>();
            if (templ == nullptr) return nullptr;
            engine::GameObject* made = Make(*templ);
            return made ? made->GetComponent<T>() : nullptr;
        }
    }

    template <class T>
    const engine::Template* GetFromPrefab() const {
        for (const Prefab& p : mPrefabList)
            if (p.type == std::type_index(typeid(T))) return &p.templ;
        return nullptr;
    }

    void LockUserTouch(bool lock);

protected:
    void Awake() override;
    // Tells the player when the settings store could not use its file.
    void Update() override;
    // A window with a backdrop hides the panels of the windows under it until it starts closing.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The panels of the windows under the top one: each gets a group of ours that hides it.
    void CoverLowerPanels();
    std::vector<engine::Handle<engine::CanvasGroup>> covers_;

    static bool IsLeaving(const engine::GameObject& window);
    // A copy as the root's last child, at rest and stretched over the root; switched on.
    engine::GameObject* Make(const engine::Template& templ);
};
