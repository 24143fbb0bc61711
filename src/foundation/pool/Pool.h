#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "foundation/pool/PoolInflationType.h"
#include "foundation/pool/PoolObject.h"

namespace NxaUtils {

// Resting copies of one template under `rootObj`. It starts with a single copy and grows by
// copying the object on top of its stack, so the last resting object is never handed out.
class Pool {
public:
    // `initialCount` does not pre-fill the pool. Without a template the pool stays empty and unnamed.
    Pool(const std::string& poolName, const engine::Template* templ, engine::GameObject* root, int initialCount,
         PoolInflationType type);
    Pool(const std::string& poolName, const engine::GameObject* templ, engine::GameObject* root, int initialCount,
         PoolInflationType type);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Null when the pool cannot grow. The object stays under rootObj; the caller re-parents it.
    engine::GameObject* Get(bool autoActive);
    void Put(PoolObject& po);

    const std::string& poolName() const { return poolName_; }
    int objectsInUse() const { return objectsInUse_; }
    int restingCount() const { return static_cast<int>(availableObjStack_.size()); }
    engine::GameObject* rootObj() const { return rootObj_.get(); }

private:
    void Setup(const std::string& poolName, engine::GameObject* root, PoolInflationType type);
    void AdoptFirstCopy(engine::GameObject* copy);
    void Add(PoolObject& po);
    void Fill(int count);
    void DropDead();

    std::vector<engine::Handle<PoolObject>> availableObjStack_;
    engine::Handle<engine::GameObject> rootObj_;
    PoolInflationType inflationType_ = PoolInflationType::INCREMENT;
    std::string poolName_;
    int objectsInUse_ = 0;
};

}  // namespace NxaUtils
