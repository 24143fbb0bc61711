#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves by their published names. The curves themselves are tweeny's.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing of every tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for progress t in [0, 1]. The ends are exact (0 -> 0, 1 -> 1) for every curve,
// so a tween always lands on its end value; t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t);

std::string_view EaseName(Ease ease);

// The curve with this published name ("OutBack"), or nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
