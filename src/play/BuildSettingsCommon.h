#pragma once

#include "foundation/singleton/SingletonScriptable.h"

// Configuration asset "config/BuildSettingsCommon", kept for the build scripts; it has no fields.
struct BuildSettingsCommon {
    template <class V>
    void Members(V&) {}

    static BuildSettingsCommon& Instance() { return NxaUtils::SingletonScriptable<BuildSettingsCommon>::Instance(); }
};
