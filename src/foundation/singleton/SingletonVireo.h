#pragma once

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Handle.h"
#include "foundation/singleton/ApplicationQuit.h"
#include "foundation/singleton/SingletonObject.h"
#include "foundation/singleton/TypeName.h"

namespace NxaUtils {

// A component made on first access on its own scene object "[TypeName]", which survives scene
// switches and is destroyed when the application quits. Derive as
// class AudioManager : public SingletonVireo<AudioManager>.
template <class T>
class SingletonVireo : public engine::Component {
public:
    static T& Instance() {
        if (!IsLive(m_instance)) CreateInstance();
        return *m_instance.get();
    }
    static bool HasInstance() { return IsLive(m_instance); }

    static void CreateInstance() {
        if (IsLive(m_instance)) return;
        MakeSingletonObject<T>("[" + TypeName<T>() + "]", m_instance, true);
        ListenForQuit();
    }

protected:
    SingletonVireo() = default;

    // For a manager placed in a scene by hand that wants to be the instance.
    void StoreAsInstance() {
        m_instance = engine::Handle<T>(static_cast<T*>(this));
        ListenForQuit();
    }

    void OnDestroy() override {
        if (m_instance.get() == this) m_instance.reset();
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

private:
    static void ListenForQuit() {
        static bool listening = false;
        if (listening) return;
        listening = true;
        ApplicationQuit::Listeners().Connect([] { OnApplicationQuit(); });
    }

    static inline engine::Handle<T> m_instance;
};

}  // namespace NxaUtils
