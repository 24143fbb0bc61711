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
#include "ui/IUIToast.h"

class UIManager : public engine::Component {
public:
    // Where a kind of window stands among the others. Under: there all through play (the top bar,
    // the HUD), made under the windows already open. Over: above every window (the toast).
    // Neither stands between the player and the board.
    enum class Layer { Normal, Under, Over };

    // A window template, the type of the window component its root carries and its layer. A
    // toast's window (an IUIToast) is handed the settings store's notices for the player.
    struct Prefab {
        std::type_index type;
        engine::Template templ;
        Layer layer = Layer::Normal;
        const engine::Component* (*find)(const engine::GameObject&) = nullptr;
        IUIToast* (*toast)(engine::GameObject&) = nullptr;

        template <class T>
        static Prefab Of(engine::Template templ, Layer layer = Layer::Normal) {
            Prefab p{std::type_index(typeid(T)), std::move(templ), layer,
                     [](const engine::GameObject& go) -> const engine::Component* { return go.GetComponent<T>(); }};
            if constexpr (std::is_base_of_v<IUIToast, T>)
                p.toast = [](engine::GameObject& go) -> IUIToast* { return go.GetComponent<T>(); };
            return p;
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

    // The layer of the listed window kind whose component `window` carries; Normal for others.
    Layer LayerOf(const engine::GameObject& window) const;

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
    // The listed window found among the children or made; switched on.
    engine::GameObject* Open(const Prefab& prefab);
    // A copy as the root's last child, at rest and stretched over the root; switched on.
    engine::GameObject* Make(const engine::Template& templ);
};
