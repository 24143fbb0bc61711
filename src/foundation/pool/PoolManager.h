#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/pool/Pool.h"
#include "foundation/pool/PoolInflationType.h"

namespace NxaUtils {

// The registry of named pools, on the scene object "[PoolManager]" far outside the view.
class PoolManager : public engine::Component {
public:
    static PoolManager& Instance();

    // Nothing when the pool exists. The template is the one registered under `loadPath` in the
    // engine's template library.
    void InitPool(const std::string& loadPath, int size, PoolInflationType type);
    // Keyed by the template object's name.
    void InitPool(const engine::GameObject* templ, int size, PoolInflationType type);
    // autoCreate > 0 makes a missing pool first (INCREMENT). Null when there is no pool.
    engine::GameObject* GetFromPool(std::string_view poolName, bool autoActive, int autoCreate);
    void PutToPool(engine::GameObject* go);
    void PutToPool(engine::Transform* t);

    // Null when no pool has that name.
    Pool* FindPool(std::string_view poolName) const;

protected:
    void OnDestroy() override;

private:
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> poolDict;

    static inline engine::Handle<PoolManager> mInstance;
};

}  // namespace NxaUtils
