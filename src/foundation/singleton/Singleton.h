#pragma once

#include <memory>

namespace NxaUtils {

// A plain process-wide object made on first access. T may keep its constructor private and
// befriend Singleton<T>.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!m_instance) m_instance.reset(new T());
        return *m_instance;
    }
    static bool HasInstance() { return m_instance != nullptr; }
    // Forgets the instance; the next access makes a new one.
    static void Destroy() { m_instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> m_instance;
};

}  // namespace NxaUtils
