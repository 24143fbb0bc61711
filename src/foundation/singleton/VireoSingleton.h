#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/singleton/SingletonObject.h"
#include "foundation/singleton/TypeName.h"

namespace ZOR {

// The native service layer's component singleton: scene object named after the type (no
// brackets), surviving scene switches.
template <class T>
class VireoSingleton : public engine::Component {
public:
    static T* GetSingleton() {
        if (!NxaUtils::IsLive(Instance)) NxaUtils::MakeSingletonObject<T>(NxaUtils::TypeName<T>(), Instance, true);
        return Instance.get();
    }

    // Reads as null until GetSingleton() made the instance, and again once it is destroyed.
    static inline engine::Handle<T> Instance;

protected:
    VireoSingleton() = default;
};

}  // namespace ZOR
