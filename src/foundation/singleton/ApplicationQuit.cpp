/*
 * Hands out one shared quit signal and emits it on demand.
 */
#include "foundation/singleton/ApplicationQuit.h"

namespace NxaUtils {

engine::Signal<>& ApplicationQuit::Listeners() {
    // Never deleted, so it stays valid during static destruction.
    static engine::Signal<>& listeners = *new engine::Signal<>;
    return listeners;
}

void ApplicationQuit::Notify() { Listeners().Emit(); }

}  // namespace NxaUtils
