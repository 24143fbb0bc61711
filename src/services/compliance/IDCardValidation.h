#pragma once

#include <string_view>

namespace NxaNative::Compliance {

// On-device check of a Chinese name and a resident identity card number (GB 11643-1999 and the
// older 15-digit form). Nothing here keeps, logs or sends what it is given.
class IDCardValidation {
public:
    // True when every character is outside ASCII. The text must be valid UTF-8 and not empty.
    static bool CheckRealName(std::string_view name);
    // 18 characters: the current number with its check character; 15: the old number.
    static bool CheckIDCard(std::string_view id);

private:
    static bool CheckIDCard18(std::string_view id);
    static bool CheckIDCard15(std::string_view id);
    static bool HasAddressPrefix(std::string_view id);
};

}  // namespace NxaNative::Compliance
