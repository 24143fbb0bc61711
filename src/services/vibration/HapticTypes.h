/*
 * Numbers the haptic kinds explicitly, so reordering them keeps their values, and declares their
 * lookup by name text.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace NxaNative::Vibrations {

enum class HapticTypes : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

std::string_view EnumName(HapticTypes type);

}  // namespace NxaNative::Vibrations
