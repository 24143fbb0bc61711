// What a player types into the real-name window.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/compliance/IDCardValidation.h"

using NxaNative::Compliance::IDCardValidation;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool id = IDCardValidation::CheckIDCard(text);
    // An accepted number must be 15 or 18 bytes long, so a 17-byte text that passes traps.
    // CheckRealName's result is ignored; only a crash counts there.
    if (id && text.size() != 18 && text.size() != 15) __builtin_trap();
    IDCardValidation::CheckRealName(text);
    return 0;
}
