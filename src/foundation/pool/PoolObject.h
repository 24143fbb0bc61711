#pragma once

#include <string>

#include "engine/core/Component.h"

namespace NxaUtils {

// Marks a scene object as belonging to a named pool.
class PoolObject : public engine::Copyable<PoolObject> {
public:
    std::string poolName;
    // True while the object rests in its pool.
    bool isPooled = false;
};

}  // namespace NxaUtils
