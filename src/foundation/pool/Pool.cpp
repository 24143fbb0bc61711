/*
 * Keeps the resting copies of one template on a stack and counts those in use. A constructor makes
 * the root object and adopts one copy; later copies are cloned from the object on top of the
 * stack, because the template is not kept. Get therefore grows the pool before its last resting
 * object could leave, and Put returns an object through Add, the same path new copies take.
 */
#include "foundation/pool/Pool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace NxaUtils {

Pool::Pool(const std::string& poolName, const engine::Template* templ, engine::GameObject* root, int /*initialCount*/,
           PoolInflationType type) {
    if (templ == nullptr || !*templ) return;
    Setup(poolName, root, type);
    AdoptFirstCopy(templ->Instantiate(&rootObj_->transform()));
}

Pool::Pool(const std::string& poolName, const engine::GameObject* templ, engine::GameObject* root, int /*initialCount*/,
           PoolInflationType type) {
    if (templ == nullptr) return;
    Setup(poolName, root, type);
    AdoptFirstCopy(engine::Instantiate(*templ, &rootObj_->transform()));
}

void Pool::Setup(const std::string& poolName, engine::GameObject* root, PoolInflationType type) {
    poolName_ = poolName;
    inflationType_ = type;
    rootObj_ = engine::GameObject::Create(poolName + "Pool", root ? &root->transform() : nullptr);
}

void Pool::AdoptFirstCopy(engine::GameObject* copy) {
    if (copy == nullptr) return;
    PoolObject* po = copy->GetComponent<PoolObject>();
    if (po == nullptr) po = &copy->AddComponent<PoolObject>();
    // Fill clones this object and sets no name itself, so the clones rely on carrying this one;
    // Put refuses an object whose name differs.
    po->poolName = poolName_;
    Add(*po);
}

void Pool::Add(PoolObject& po) {
    engine::GameObject& go = po.gameObject();
    go.SetActive(false);
    go.SetName(poolName_);
    availableObjStack_.emplace_back(po);
    po.isPooled = true;
    if (rootObj_) go.transform().SetParent(&rootObj_->transform(), false);
}

void Pool::Fill(int count) {
    for (int i = 0; i < count; ++i) {
        DropDead();
        // With no resting object there is nothing to clone from, so the pool cannot grow.
        if (availableObjStack_.empty()) return;
        engine::GameObject* copy = engine::Instantiate(availableObjStack_.back()->gameObject(), &rootObj_->transform());
        if (PoolObject* po = copy->GetComponent<PoolObject>()) Add(*po);
    }
}

// Resting objects destroyed by someone else are forgotten rather than handed out.
void Pool::DropDead() {
    std::erase_if(availableObjStack_,
                  [](const engine::Handle<PoolObject>& h) { return !h || h->gameObject().IsPendingDestroy(); });
}

engine::GameObject* Pool::Get(bool autoActive) {
    // Dead handles must go before counting, or they would hide the need to grow.
    DropDead();
    const int resting = restingCount();
    if (resting < 2) {
        // DOUBLE adds as many as the pool has in total: 1 resting and 7 in use add 8, so 9 rest
        // before one is handed out. INCREMENT adds one, going from 1 to 2.
        int grow = inflationType_ == PoolInflationType::INCREMENT ? 1 : resting + std::max(objectsInUse_, 0);
        if (grow == 0) return nullptr;
        Fill(grow);
    }
    if (availableObjStack_.empty()) return nullptr;
    PoolObject* po = availableObjStack_.back().get();
    availableObjStack_.pop_back();
    ++objectsInUse_;
    po->isPooled = false;
    if (autoActive) po->gameObject().SetActive(true);
    return &po->gameObject();
}

void Pool::Put(PoolObject& po) {
    if (po.poolName != poolName_) {
        engine::Log::Error("Trying to add object to incorrect pool {} {}", po.poolName, poolName_);
        return;
    }
    --objectsInUse_;
    if (!po.isPooled) Add(po);
}

}  // namespace NxaUtils
