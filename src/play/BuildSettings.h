#pragma once

#include "foundation/singleton/SingletonScriptable.h"

// Configuration asset "config/BuildSettings", kept for the build scripts; it has no fields.
struct BuildSettings {
    template <class V>
    void Members(V&) {}

    static BuildSettings& Instance() { return NxaUtils::SingletonScriptable<BuildSettings>::Instance(); }
};
