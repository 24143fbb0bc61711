#pragma once

namespace NxaNative::Ads {

// The SDK's ad placement ids.
struct ZorAdConfig {
    static constexpr int INTERSTITIAL_PID = 171664;
    static constexpr int VIDEO_PID = 171665;
    static constexpr int BANNER_PID = 171663;
};

}  // namespace NxaNative::Ads
