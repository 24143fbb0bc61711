/*
 * Recycles copies of one template through a stack of handles: Get pops a live resting copy or
 * instantiates a new one, and Put switches an object off and pushes it back. Resting and
 * handed-out copies are both parented to this transform, which is how PutAll finds the ones still
 * active. The template has to be known before anything can be copied, so Awake and Init look for
 * one before they prefill.
 */
#include "foundation/pool/BhvEasyPool.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/flow/Wait.h"

namespace NxaUtils {

void BhvEasyPool::Awake() {
    TakeFirstChildIfNoTemplate();
    // With an initCacheSize of 5, four existing children still lead to 5 new copies, while six
    // lead to none.
    if (initCacheSize > 0 && initCacheSize >= transform().childCount()) Prefill(initCacheSize);
}

void BhvEasyPool::Init(engine::GameObject* templ, int cacheSize) {
    cloneObject = templ;
    TakeFirstChildIfNoTemplate();
    initCacheSize = cacheSize;
    Prefill(cacheSize);
}

void BhvEasyPool::TakeFirstChildIfNoTemplate() {
    if (cloneObject) return;
    if (engine::Transform* first = transform().GetChild(0)) {
        cloneObject = &first->gameObject();
        // An active template would look like a handed-out copy to PutAll, which would then stack
        // it for Get to give away.
        cloneObject->SetActive(false);
    }
}

void BhvEasyPool::Prefill(int count) {
    if (!cloneObject) return;
    // New copies enter through Put as well, so a recycle component gets OnRecyclePut before its
    // first OnRecycleGet.
    for (int i = 0; i < count; ++i) Put(MakeCopy());
}

engine::GameObject* BhvEasyPool::MakeCopy() { return engine::Instantiate(*cloneObject, &transform()); }

engine::GameObject* BhvEasyPool::Get() {
    engine::GameObject* obj = nullptr;
    while (obj == nullptr && !stack.empty()) {
        obj = stack.back().get();
        stack.pop_back();
        if (obj != nullptr && obj->IsPendingDestroy()) obj = nullptr;
    }
    if (obj == nullptr) {
        if (!cloneObject) {
            engine::Log::Error("BhvEasyPool on '{}' has no template to copy", name());
            return nullptr;
        }
        obj = MakeCopy();
    }
    obj->SetActive(true);
    obj->transform().SetParent(&transform(), true);
    // A reused copy still has the pose of its last use, so it is set again from the template, or
    // from the pool itself when the template is gone.
    engine::Transform& from = cloneObject ? cloneObject->transform() : transform();
    obj->transform().SetLocalScale(from.localScale());
    obj->transform().SetRotation(from.rotation());
    obj->transform().SetPosition(from.position());
    if (auto* recycle = obj->GetComponent<IPoolRecycle>()) recycle->OnRecycleGet();
    return obj;
}

void BhvEasyPool::Put(engine::GameObject* obj) {
    if (obj == nullptr) return;
    if (auto* recycle = obj->GetComponent<IPoolRecycle>()) recycle->OnRecyclePut();
    obj->SetActive(false);
    if (obj->transform().parent() != &transform()) obj->transform().SetParent(&transform(), true);
    const engine::Handle<engine::GameObject> handle(obj);
    // An object that already rests is not stacked twice; otherwise two Get calls could return the
    // same one.
    if (std::find(stack.begin(), stack.end(), handle) == stack.end()) stack.push_back(handle);
    cacheCount = transform().childCount();
}

void BhvEasyPool::Put(engine::GameObject* obj, float time) {
    StartCoroutine(PutLater(engine::Handle<engine::GameObject>(obj), time));
}

engine::Task BhvEasyPool::PutLater(engine::Handle<engine::GameObject> obj, float time) {
    co_await engine::Wait(time);
    // Destroyed meanwhile: nothing to take back.
    if (obj) Put(obj.get());
}

void BhvEasyPool::PutAll() {
    // Put does not re-parent a direct child, so it leaves the hierarchy being walked here
    // unchanged.
    for (engine::Transform* child : transform().GetChildren()) {
        if (child->gameObject().activeSelf()) Put(&child->gameObject());
    }
}

void BhvEasyPool::RemapReferences(const engine::CloneMap& map) { cloneObject = map.Remap(cloneObject); }

}  // namespace NxaUtils
