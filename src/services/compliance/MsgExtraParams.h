#pragma once

#include <string>

namespace NxaNative::Compliance {

// The extras of an anti-addiction kit message; the game reads only the description.
struct MsgExtraParams {
    std::string description;
};

// One message of the kit: a code and its extras.
struct AntiAddictionMessage {
    int code = 0;
    MsgExtraParams extras;
};

// Codes of the kit's start-up answer that the game acts on.
namespace AntiAddictionCodes {
constexpr int LoginSuccess = 500;
constexpr int PeriodRestrict = 1030;
constexpr int DurationLimit = 1095;
constexpr int RealNameStop = 9002;
}  // namespace AntiAddictionCodes

}  // namespace NxaNative::Compliance
