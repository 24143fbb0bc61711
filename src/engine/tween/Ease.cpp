/*
 * Turns an easing enum value into a curve or a name, and a name back into the enum value, through
 * one constexpr table. Lookups by value go through Find, which indexes the table directly, so the
 * entries must follow the enum's order without gaps; two compile-time checks guard that. Lookup by
 * name scans the same table.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <utility>

#include <tweeny/easing.h>

namespace engine {
namespace {

using tweeny::easing;

// Fixes a curve's range to 0..1, so its value is the eased progress itself, and gives the curves
// one plain signature that fits the table's function pointer.
template <typename Curve>
float Run(float t) {
    return Curve::run(t, 0.0f, 1.0f);
}

struct Entry {
    Ease ease;
    std::string_view name;
    float (*curve)(float);
};

constexpr std::array kCurves{
    Entry{Ease::Linear, "Linear", &Run<easing::linearEasing>},
    Entry{Ease::InSine, "InSine", &Run<easing::sinusoidalInEasing>},
    Entry{Ease::OutSine, "OutSine", &Run<easing::sinusoidalOutEasing>},
    Entry{Ease::InOutSine, "InOutSine", &Run<easing::sinusoidalInOutEasing>},
    Entry{Ease::InQuad, "InQuad", &Run<easing::quadraticInEasing>},
    Entry{Ease::OutQuad, "OutQuad", &Run<easing::quadraticOutEasing>},
    Entry{Ease::InOutQuad, "InOutQuad", &Run<easing::quadraticInOutEasing>},
    Entry{Ease::InCubic, "InCubic", &Run<easing::cubicInEasing>},
    Entry{Ease::OutCubic, "OutCubic", &Run<easing::cubicOutEasing>},
    Entry{Ease::InOutCubic, "InOutCubic", &Run<easing::cubicInOutEasing>},
    Entry{Ease::InQuart, "InQuart", &Run<easing::quarticInEasing>},
    Entry{Ease::OutQuart, "OutQuart", &Run<easing::quarticOutEasing>},
    Entry{Ease::InOutQuart, "InOutQuart", &Run<easing::quarticInOutEasing>},
    Entry{Ease::InQuint, "InQuint", &Run<easing::quinticInEasing>},
    Entry{Ease::OutQuint, "OutQuint", &Run<easing::quinticOutEasing>},
    Entry{Ease::InOutQuint, "InOutQuint", &Run<easing::quinticInOutEasing>},
    Entry{Ease::InExpo, "InExpo", &Run<easing::exponentialInEasing>},
    Entry{Ease::OutExpo, "OutExpo", &Run<easing::exponentialOutEasing>},
    Entry{Ease::InOutExpo, "InOutExpo", &Run<easing::exponentialInOutEasing>},
    Entry{Ease::InCirc, "InCirc", &Run<easing::circularInEasing>},
    Entry{Ease::OutCirc, "OutCirc", &Run<easing::circularOutEasing>},
    Entry{Ease::InOutCirc, "InOutCirc", &Run<easing::circularInOutEasing>},
    Entry{Ease::InElastic, "InElastic", &Run<easing::elasticInEasing>},
    Entry{Ease::OutElastic, "OutElastic", &Run<easing::elasticOutEasing>},
    Entry{Ease::InOutElastic, "InOutElastic", &Run<easing::elasticInOutEasing>},
    Entry{Ease::InBack, "InBack", &Run<easing::backInEasing>},
    Entry{Ease::OutBack, "OutBack", &Run<easing::backOutEasing>},
    Entry{Ease::InOutBack, "InOutBack", &Run<easing::backInOutEasing>},
    Entry{Ease::InBounce, "InBounce", &Run<easing::bounceInEasing>},
    Entry{Ease::OutBounce, "OutBounce", &Run<easing::bounceOutEasing>},
    Entry{Ease::InOutBounce, "InOutBounce", &Run<easing::bounceInOutEasing>},
};

// The table is indexed by the enum value; keep it in the enum's order.
constexpr bool TableMatchesEnum() {
    for (std::size_t i = 0; i < kCurves.size(); ++i) {
        if (static_cast<std::size_t>(kCurves[i].ease) != i) return false;
    }
    return true;
}
static_assert(TableMatchesEnum());
// The loop alone would accept a table cut short at its end, so the last entry is checked too. An
// enum value added after InOutBounce needs both an entry and a change here.
static_assert(kCurves.back().ease == Ease::InOutBounce);

const Entry& Find(Ease ease) {
    // A negative value becomes a huge index, so the one comparison below catches both ends and
    // falls back to the default easing's entry.
    auto i = static_cast<std::size_t>(ease);
    return i < kCurves.size() ? kCurves[i] : kCurves[static_cast<std::size_t>(kDefaultEase)];
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The exponential curves miss their ends by 2^-10 and the elastic ones jump at 0.999;
    // pinning the ends keeps every tween's first and last frame exact.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Only t strictly between 0 and 1 gets here; NaN has already left as 0. Back and Elastic
    // curves may still give values outside 0..1.
    return Find(ease).curve(t);
}

std::string_view EaseName(Ease ease) { return Find(ease).name; }

std::optional<Ease> EaseFromName(std::string_view name) {
    // The match is exact and case-sensitive: "OutBack" is found, "outback" gives nothing.
    for (const Entry& e : kCurves) {
        if (e.name == name) return e.ease;
    }
    return std::nullopt;
}

}  // namespace engine
