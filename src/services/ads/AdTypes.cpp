/*
 * Gives each ad enum value its own name as text, with one overload per enum. The switches have no
 * default label, so a compiler can warn when a new enumerator is left out; a number outside the
 * enum, as a cast can produce, ends at "Unknown". The views point at string literals and stay
 * valid for the whole run.
 */
#include "services/ads/AdTypes.h"

namespace NxaNative::Ads {

std::string_view EnumName(RedpacketCardAdType type) {
    switch (type) {
        case RedpacketCardAdType::Redpacket: return "Redpacket";
        case RedpacketCardAdType::Other: return "Other";
        case RedpacketCardAdType::FirstGame: return "FirstGame";
    }
    return "Unknown";
}

std::string_view EnumName(RedpacketVideoType type) {
    switch (type) {
        case RedpacketVideoType::FromRedpacket: return "FromRedpacket";
        case RedpacketVideoType::GetMoneyDirect: return "GetMoneyDirect";
        case RedpacketVideoType::GetFromVideo: return "GetFromVideo";
    }
    return "Unknown";
}

std::string_view EnumName(RedpacketVideoErrorReason reason) {
    switch (reason) {
        case RedpacketVideoErrorReason::None: return "None";
        case RedpacketVideoErrorReason::Skip: return "Skip";
        case RedpacketVideoErrorReason::ErrorLoad: return "ErrorLoad";
    }
    return "Unknown";
}

std::string_view EnumName(WxWithDrawType type) {
    switch (type) {
        case WxWithDrawType::DailyOnce: return "DailyOnce";
        case WxWithDrawType::OnlyOnce: return "OnlyOnce";
    }
    return "Unknown";
}

}  // namespace NxaNative::Ads
