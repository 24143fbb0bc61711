#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

namespace NxaUtils {

// Shared by the component singletons: absent when never set, freed, or already marked for
// destruction.
template <class T>
bool IsLive(const engine::Handle<T>& handle) {
    T* t = handle.get();
    return t != nullptr && !t->gameObject().IsPendingDestroy();
}

// A root object `objectName` carrying a new T. The object is made inactive and switched on only
// once `slot` holds the component, so T's own Awake already finds itself as the instance.
template <class T>
T* MakeSingletonObject(const std::string& objectName, engine::Handle<T>& slot, bool surviveSceneSwitch) {
    engine::GameObject* go =
        engine::GameObject::CreateWith(objectName, std::make_unique<engine::Transform>(), nullptr, false);
    T& component = go->AddComponent<T>();
    slot = engine::Handle<T>(component);
    if (surviveSceneSwitch) engine::SceneManager::DontDestroyOnLoad(*go);
    go->SetActive(true);
    return slot.get();
}

}  // namespace NxaUtils
