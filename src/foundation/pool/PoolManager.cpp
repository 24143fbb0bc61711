/*
 * Maps names to pools and passes requests on to the right one. An object finds its way back by the
 * pool name in its PoolObject, so callers need not say where it came from. Instance creates the
 * manager on first use, and the pools' root objects are parented to it.
 */
#include "foundation/pool/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/TemplateLibrary.h"
#include "foundation/singleton/SingletonObject.h"

namespace NxaUtils {

namespace {
constexpr float kFarAway = 9999999.0f;
}

PoolManager& PoolManager::Instance() {
    if (!IsLive(mInstance)) {
        PoolManager* made = MakeSingletonObject<PoolManager>("[PoolManager]", mInstance, true);
        made->transform().SetLocalPosition({kFarAway, kFarAway, kFarAway});
    }
    return *mInstance.get();
}

void PoolManager::OnDestroy() {
    // Only the registered instance clears the handle, so destroying another one leaves the current
    // manager reachable.
    if (mInstance.get() == this) mInstance.reset();
}

void PoolManager::InitPool(const std::string& loadPath, int size, PoolInflationType type) {
    if (poolDict.count(loadPath) > 0) return;
    const engine::Template* templ = engine::TemplateLibrary::Find(loadPath);
    if (templ == nullptr) {
        engine::Log::Error("[PourManager] Invalide prefab name for pooling :" + loadPath);
        return;
    }
    poolDict.emplace(loadPath, std::make_unique<Pool>(loadPath, templ, &gameObject(), size, type));
}

void PoolManager::InitPool(const engine::GameObject* templ, int size, PoolInflationType type) {
    if (templ == nullptr) {
        engine::Log::Error("[PourManager] Invalide prefab name for pooling :");
        return;
    }
    // Templates that share a name share the pool of whichever was registered first.
    if (poolDict.count(templ->name()) > 0) return;
    poolDict.emplace(templ->name(), std::make_unique<Pool>(templ->name(), templ, &gameObject(), size, type));
}

engine::GameObject* PoolManager::GetFromPool(std::string_view poolName, bool autoActive, int autoCreate) {
    // autoCreate is passed on as the size, which does not pre-fill a pool, so 1 and 50 have the
    // same effect. The pool name also serves as the template library path.
    if (autoCreate > 0 && FindPool(poolName) == nullptr) {
        InitPool(std::string(poolName), autoCreate, PoolInflationType::INCREMENT);
    }
    // Looked up again because InitPool adds nothing when the library has no such template.
    Pool* pool = FindPool(poolName);
    return pool ? pool->Get(autoActive) : nullptr;
}

// An object without a PoolObject, or whose pool is unknown, is left as it is: neither switched off
// nor destroyed.
void PoolManager::PutToPool(engine::GameObject* go) {
    if (go == nullptr) return;
    PoolObject* po = go->GetComponent<PoolObject>();
    if (po == nullptr) return;
    if (Pool* pool = FindPool(po->poolName)) pool->Put(*po);
}

void PoolManager::PutToPool(engine::Transform* t) {
    if (t != nullptr) PutToPool(&t->gameObject());
}

Pool* PoolManager::FindPool(std::string_view poolName) const {
    auto it = poolDict.find(poolName);
    return it == poolDict.end() ? nullptr : it->second.get();
}

}  // namespace NxaUtils
