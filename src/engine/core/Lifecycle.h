#pragma once
// Engine-internal: the order in which components are woken, enabled, started, updated, disabled and
// destroyed, and the end-of-frame destruction queue. Game code uses GameObject/Component instead.
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;

class Lifecycle {
public:
    // Awake (once) and OnEnable if the component is enabled on an active object; held while a
    // BuildScope is open.
    static void Activate(Component* c);
    static void Deactivate(Component* c);
    // Brings the subtree's activeInHierarchy in line with activeSelf and the parent's state.
    static void RefreshActive(GameObject* root);

    static void BeginBuild();
    static void EndBuild();

    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();

    static void MarkDestroy(GameObject* object, float delay);
    static void MarkDestroy(Component* component, float delay);
    static void ProcessDestroys();
    static void DestroyNow(GameObject* object);
    static void DestroyNow(Component* component);
    // Called by a component's destructor.
    static void Forget(Component* c);
    // Called by the empty Update (phase 0) and LateUpdate (1) of Component: a class without its
    // own is not called there again. Most components have neither, and a frame walked them all.
    static void Unlist(Component* c, int phase);

    static void Reset();

    // Runs a lifecycle callback; an exception is logged with the object's name, never thrown on.
    template <class F>
    static void Guard(const Component* c, const char* what, F&& f);

private:
    static void RunPerFrame(int phase, const char* name, void (Component::*call)());
    static void GuardFailed(const Component* c, const char* what);
    static void CollectChanged(GameObject* o, bool target, std::vector<Handle<GameObject>>& out);
    static void CollectForDestroy(GameObject* o, std::vector<Handle<GameObject>>& out);
    static void AddToUpdate(Component* c);
    static void RemoveFromUpdate(Component* c);
    static void Remove(Component* c, int phase);
    static void Compact();
    static bool Skipped(const Component* c);
};

template <class F>
void Lifecycle::Guard(const Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (...) {
        GuardFailed(c, what);
    }
}

}  // namespace engine
