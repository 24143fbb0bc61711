#pragma once

#include <cstdint>

namespace NxaNative::RedPacket {

// A lottery prize; the value is also the prize's segment on the wheel.
enum class PropKind : std::int32_t {
    None = -1,
    HB_03 = 0,     // 0.3 yuan into the cash bar
    Phone_5 = 1,   // 5 phone fragments
    MassCoin = 2,  // nothing: "感谢参与"
    HB_10 = 3,
    Phone_1 = 4,
    HB_5 = 5,
    HB_1 = 6,
    Phone_3 = 7,
};

}  // namespace NxaNative::RedPacket
