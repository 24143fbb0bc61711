#pragma once

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Handle.h"
#include "foundation/singleton/ApplicationQuit.h"
#include "foundation/singleton/SingletonObject.h"
#include "foundation/singleton/TypeName.h"

namespace NxaUtils {

// A component made on first access on its own scene object "[TypeName]". Kept across scene
// switches (and destroyed when the application quits) or, when not, gone with its scene. Used
// through SingletonVireo and SceneVireo.
template <class T, bool KeptAcrossScenes>
class ComponentSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!IsLive(m_instance)) CreateInstance();
        return *m_instance.get();
    }
    static bool HasInstance() { return IsLive(m_instance); }

    static void CreateInstance() {
        if (IsLive(m_instance)) return;
        MakeSingletonObject<T>("[" + TypeName<T>() + "]", m_instance, KeptAcrossScenes);
        ListenForQuit();
    }

protected:
    ComponentSingleton() = default;

    // For a manager placed in a scene by hand that wants to be the instance.
    void StoreAsInstance() {
        m_instance = engine::Handle<T>(static_cast<T*>(this));
        ListenForQuit();
    }

    void OnDestroy() override {
        if (m_instance.get() == this) m_instance.reset();
    }

private:
    static void ListenForQuit() {
        if constexpr (KeptAcrossScenes) {
            static bool listening = false;
            if (listening) return;
            listening = true;
            ApplicationQuit::Listeners().Connect([] { OnApplicationQuit(); });
        }
    }

    static void OnApplicationQuit() {
        T* live = m_instance.get();
        if (live == nullptr) return;
        if (engine::FrameLoop::inFrame()) {
            engine::Destroy(&live->gameObject());
        } else {
            engine::DestroyImmediate(&live->gameObject());
        }
    }

    static inline engine::Handle<T> m_instance;
};

}  // namespace NxaUtils
