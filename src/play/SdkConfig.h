/*
 * Keeps ad and interface settings as plain fields with defaults, and names them through Members()
 * so that one visitor can walk the whole structure, nested part included.
 */
#pragma once

#include "foundation/singleton/SingletonScriptable.h"

// Configuration asset "config/SdkConfig"; nothing in the game reads it yet.
struct SdkConfig {
    struct AdSettings {
        bool inter_ad_enabled = true;
        bool banner_ad_enabled = true;
        bool video_ad_enabled = true;

        template <class V>
        void Members(V& v) {
            v("inter_ad_enabled", inter_ad_enabled);
            v("banner_ad_enabled", banner_ad_enabled);
            v("video_ad_enabled", video_ad_enabled);
        }
    };

    AdSettings adSettings;
    bool enabledNoAdsButton = true;
    bool enabledRateGame = true;
    int rankShowLevel = 1;

    // The visitor sees only what is listed here, so a new field needs its own entry, under the
    // name it is to be known by.
    template <class V>
    void Members(V& v) {
        v("adSettings", adSettings);
        v("enabledNoAdsButton", enabledNoAdsButton);
        v("enabledRateGame", enabledRateGame);
        v("rankShowLevel", rankShowLevel);
    }

    static SdkConfig& Instance() { return NxaUtils::SingletonScriptable<SdkConfig>::Instance(); }
};
