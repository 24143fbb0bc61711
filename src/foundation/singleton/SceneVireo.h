/*
 * Gives each T one component, made on first access and found through a shared handle that is
 * checked for liveness before use.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/singleton/SingletonObject.h"
#include "foundation/singleton/TypeName.h"

namespace NxaUtils {

// Like SingletonVireo, but the scene object "[TypeName]" belongs to the current scene and goes
// with it.
template <class T>
class SceneVireo : public engine::Component {
public:
    static T& Instance() {
        if (!IsLive(m_instance)) CreateInstance();
        return *m_instance.get();
    }
    static bool HasInstance() { return IsLive(m_instance); }

    static void CreateInstance() {
        if (IsLive(m_instance)) return;
        // The false leaves the object out of DontDestroyOnLoad.
        MakeSingletonObject<T>("[" + TypeName<T>() + "]", m_instance, false);
    }

protected:
    SceneVireo() = default;

    void StoreAsInstance() { m_instance = engine::Handle<T>(static_cast<T*>(this)); }

    void OnDestroy() override {
        // Clears the handle only if it still refers to this object, so a late destruction cannot
        // drop a replacement.
        if (m_instance.get() == this) m_instance.reset();
    }

private:
    static inline engine::Handle<T> m_instance;
};

}  // namespace NxaUtils
