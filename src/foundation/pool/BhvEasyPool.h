#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/flow/Task.h"

namespace NxaUtils {

// Inactive copies of one template kept under this component's scene object. Get() makes a new
// copy whenever none rests, so the pool grows without limit.
class BhvEasyPool : public engine::Copyable<BhvEasyPool> {
public:
    // Implemented by a component of a pooled object that wants to know when it is taken or
    // returned.
    class IPoolRecycle {
    public:
        virtual ~IPoolRecycle() = default;
        virtual void OnRecycleGet() = 0;
        virtual void OnRecyclePut() = 0;
    };

    BhvEasyPool() = default;
    // Settings only: the copy keeps no resting objects.
    BhvEasyPool(const BhvEasyPool& other)
        : Copyable<BhvEasyPool>(other), cloneObject(other.cloneObject), initCacheSize(other.initCacheSize) {}

    // Without a template the first child is used (and switched off).
    void Init(engine::GameObject* templ, int cacheSize);
    // Null only when there is no template.
    engine::GameObject* Get();
    void Put(engine::GameObject* obj);
    void Put(engine::GameObject* obj, float time);
    void PutAll();

    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::GameObject> cloneObject;
    int cacheCount = 0;
    int initCacheSize = 5;

    int restingCount() const { return static_cast<int>(stack.size()); }

protected:
    void Awake() override;
    void OnDestroy() override { stack.clear(); }

private:
    void TakeFirstChildIfNoTemplate();
    void Prefill(int count);
    engine::GameObject* MakeCopy();
    engine::Task PutLater(engine::Handle<engine::GameObject> obj, float time);

    std::vector<engine::Handle<engine::GameObject>> stack;
};

}  // namespace NxaUtils
