#pragma once

#include "foundation/singleton/SingletonScriptable.h"

// Configuration asset "config/GameConfig"; nothing in the game reads it yet.
struct GameConfig {
    bool OpenLevelSelect = false;

    template <class V>
    void Members(V& v) {
        v("OpenLevelSelect", OpenLevelSelect);
    }

    static GameConfig& Instance() { return NxaUtils::SingletonScriptable<GameConfig>::Instance(); }
};
