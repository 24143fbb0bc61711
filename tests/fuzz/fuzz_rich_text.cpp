// Label text with rich-text markup: the runs must give back the plain text, in order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string joined;
    for (const engine::TextRun& run : engine::RichText::Parse(text)) joined += run.text;
    if (joined != engine::RichText::PlainText(text)) __builtin_trap();
    if (joined.size() > text.size()) __builtin_trap();
    return 0;
}
