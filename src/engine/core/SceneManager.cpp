/*
 * Keeps at most one scene request and carries it out later, when the frame loop calls
 * ProcessPendingSwitch. LoadScene and LoadSceneAsync only record the request, so the caller's
 * scene is still intact when they return. A background request first works through its preload
 * steps, then waits until activation is allowed; both kinds end in SwitchTo, which destroys the
 * old objects, runs the builder and emits sceneLoaded. The static functions share one SceneState.
 */
#include "engine/core/SceneManager.h"

#include <chrono>
#include <exception>
#include <map>
#include <optional>

#include "engine/core/BuildScope.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kSurvivorsName = "DontDestroyOnLoad";
constexpr int kDestroyPasses = 8;

struct Request {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null for LoadScene
    bool ready = false;
    std::unique_ptr<SceneLoadSteps> steps;  // listed at the first frame of a background load
};

struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::map<std::string, SceneManager::Preload> preloads;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> survivors;
    std::optional<Request> pending;
    Signal<Scene&> loaded;
    // Set by BeginDrawnFrame: what is left of the drawn frame's slice, and whether a slice ran.
    std::optional<double> sliceLeft;
    bool sliceBegun = false;
};

SceneState& S() {
    // Allocated and never freed, so no destructor runs at exit and code running that late can
    // still use the state.
    static SceneState& s = *new SceneState;
    return s;
}

// Objects made by OnDestroy callbacks are destroyed too, a few rounds deep.
void DestroyRoots(Scene& scene) {
    // The cap ends the loop even if OnDestroy callbacks keep making new roots.
    for (int pass = 0; pass < kDestroyPasses && scene.rootCount() > 0; ++pass) {
        // Handles rather than raw pointers, because callbacks run for one root may free another,
        // whose handle then gives null.
        std::vector<Handle<GameObject>> roots;
        for (GameObject* g : scene.GetRootGameObjects()) roots.emplace_back(g);
        for (auto& h : roots)
            if (GameObject* g = h.get()) Lifecycle::DestroyNow(g);
    }
}

void Replace(std::optional<Request> next) {
    SceneState& s = S();
    // Only an unfinished background load is worth a warning; a pending LoadScene is replaced
    // silently.
    if (s.pending && s.pending->op && !s.pending->op->isDone())
        Log::Warning("Scene load of '{}' replaced by '{}'", s.pending->name, next ? next->name : std::string());
    s.pending = std::move(next);
}

void SwitchTo(const std::string& name) {
    SceneState& s = S();
    // A copy, so callbacks or the builder itself can register this name again without destroying
    // the function being run.
    SceneManager::Builder builder = s.builders[name];
    if (s.active) DestroyRoots(*s.active);
    s.active = std::make_unique<Scene>(name);
    {
        // The scope closes before sceneLoaded is emitted, so listeners run outside it. A builder
        // that throws leaves its partly filled scene active, and the signal is still emitted.
        BuildScope scope;
        try {
            builder(*s.active);
        } catch (const std::exception& e) {
            Log::Error("Scene '{}' failed to build: {}", name, e.what());
        } catch (...) {
            Log::Error("Scene '{}' failed to build: unknown exception", name);
        }
    }
    s.loaded.Emit(*s.active);
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    if (!builder) {
        Log::Error("Scene '{}' registered without a builder; ignored", name);
        return;
    }
    S().builders[name] = std::move(builder);
}

void SceneManager::RegisterPreload(const std::string& name, Preload preload) {
    // An empty function removes the earlier preload; a background load of that scene then has no
    // steps to wait for.
    if (preload)
        S().preloads[name] = std::move(preload);
    else
        S().preloads.erase(name);
}

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '{}' is not registered", name);
        return;
    }
    Replace(Request{name, nullptr, true, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '{}' is not registered", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(name);
    Replace(Request{name, op, false, nullptr});
    return op;
}

Scene& SceneManager::GetActiveScene() {
    SceneState& s = S();
    // Callers get a reference, so a nameless scene is made when none has been loaded yet or after
    // Reset.
    if (!s.active) s.active = std::make_unique<Scene>("");
    return *s.active;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    Transform& t = object.transform();
    if (t.parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad: '{}' is not a root object; ignored", object.name());
        return;
    }
    SceneState& s = S();
    if (!s.survivors) s.survivors = std::make_unique<Scene>(kSurvivorsName);
    // parent() is null for a root object as well as a detached one, so the raw parent_ is checked
    // before it is used to detach.
    if (object.scene() == s.survivors.get() || !t.parent_) return;
    s.survivors->rootTransform().AppendChild(t.parent_->DetachChild(&object));
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out{&GetActiveScene()};
    if (S().survivors) out.push_back(S().survivors.get());
    return out;
}

Signal<Scene&>& SceneManager::sceneLoaded() { return S().loaded; }

void SceneManager::ProcessPendingSwitch() {
    SceneState& s = S();
    if (!s.pending) return;
    Request& r = *s.pending;
    if (r.op) {
        if (!r.ready) {
            if (!r.steps) {
                // Steps are listed once per request. An empty list is done at once, so such a load
                // becomes ready in this call and can switch in it too.
                r.steps = std::make_unique<SceneLoadSteps>();
                if (const auto it = s.preloads.find(r.name); it != s.preloads.end()) it->second(*r.steps);
            }
            if (!r.steps->Done()) {
                // Held here while running: a step that asks for another scene replaces the request.
                std::shared_ptr<AsyncOperation> op = r.op;
                std::unique_ptr<SceneLoadSteps> steps = std::move(r.steps);
                // Without BeginDrawnFrame each call gets a full slice. With it, calls share one:
                // if the first uses 2 ms of 3, the next has 1 ms and no guaranteed step, and once
                // nothing is left the steps wait for the next drawn frame.
                if (!s.sliceLeft) {
                    steps->RunSlice(SceneLoadSteps::Seconds(kLoadSliceSeconds));
                } else if (*s.sliceLeft > 0) {
                    const auto began = std::chrono::steady_clock::now();
                    steps->RunSlice(SceneLoadSteps::Seconds(*s.sliceLeft), !s.sliceBegun);
                    s.sliceBegun = true;
                    *s.sliceLeft -= std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                }
                op->MarkLoading(steps->Progress());
                // The operation identifies the request. If a step asked for another scene, these
                // steps are dropped and the new request lists its own.
                if (s.pending && s.pending->op == op) s.pending->steps = std::move(steps);
                // Ready, and switched if allowed, in a frame of its own.
                return;
            }
            r.ready = true;
            r.op->MarkReady();
        }
        if (!r.op->allowSceneActivation()) return;
    }
    // Taken out and cleared before the switch, so a load requested by a callback or the builder
    // stays pending for a later call instead of being wiped here.
    Request request = std::move(r);
    s.pending.reset();
    SwitchTo(request.name);
    if (request.op) request.op->MarkDone();
}

bool SceneManager::LoadingInBackground() {
    const SceneState& s = S();
    // False once the load is ready, even while it still waits for activation.
    return s.pending && s.pending->op && !s.pending->ready;
}

void SceneManager::BeginDrawnFrame() {
    S().sliceLeft = kLoadSliceSeconds;
    S().sliceBegun = false;
}

void SceneManager::Reset() {
    SceneState& s = S();
    s.sliceLeft.reset();
    s.sliceBegun = false;
    if (s.active) DestroyRoots(*s.active);
    // After the active scene, so objects its callbacks move to the survivors are destroyed too.
    // The registrations and the pending request are cleared further down because callbacks may
    // still add to them.
    if (s.survivors) DestroyRoots(*s.survivors);
    s.active.reset();
    s.survivors.reset();
    s.builders.clear();
    s.preloads.clear();
    s.pending.reset();
    s.loaded.DisconnectAll();
}

}  // namespace engine
