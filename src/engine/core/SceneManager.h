#pragma once
// Named scenes made by registered builder functions. A switch (LoadScene, or a background load once
// allowed) happens at the end of the frame, after deferred destruction: the old scene's objects are
// destroyed, except those passed to DontDestroyOnLoad, then the builder fills the new scene and
// Awake/OnEnable run once it is complete.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneLoadSteps.h"
#include "engine/core/Signal.h"

namespace engine {

class GameObject;
class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Lists the steps a background load of the scene runs before it is ready.
    using Preload = std::function<void(SceneLoadSteps&)>;
    // Each frame of a background load runs its steps for about this long.
    static constexpr double kLoadSliceSeconds = 0.003;

    static void RegisterScene(const std::string& name, Builder builder);
    // A background load (LoadSceneAsync) runs these steps a slice per frame and is ready only
    // after the last; LoadScene does not run them.
    static void RegisterPreload(const std::string& name, Preload preload);
    static bool IsRegistered(const std::string& name);
    // An unregistered name is logged and ignored. A later request in the same frame replaces an
    // earlier one.
    static void LoadScene(const std::string& name);
    // Null for an unregistered name (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();
    // Moves a root object to the survivors' scene; other objects are refused with a warning.
    static void DontDestroyOnLoad(GameObject& object);
    // Active scene and survivors' scene.
    static std::vector<Scene*> LoadedScenes();
    // Called after each switch with the new scene.
    static Signal<Scene&>& sceneLoaded();

    // Frame loop only: runs a due switch.
    static void ProcessPendingSwitch();
    // The loop that runs several frames' steps per drawn frame (a faster simulated clock) calls
    // this before each drawn frame: a background load then spends one slice per drawn frame, not
    // one per step. Without it every frame gets a slice.
    static void BeginDrawnFrame();
    // A background load is running its steps (the scene is not ready yet).
    static bool LoadingInBackground();
    static void Reset();
};

// First component of type T on an object in the loaded scenes, depth-first.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
    return out;
}

}  // namespace engine
