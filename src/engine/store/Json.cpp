#include "engine/store/Json.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The JSON reader refuses a whole text for one number beyond a double (1e999). Such numbers,
// outside strings, become null, so that only their member falls back to its initial value.
// Gives how many were replaced.
int NullOverflowingNumbers(std::string& text) {
    int replaced = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (!(c == '-' || (c >= '0' && c <= '9'))) continue;
        size_t end = i;
        while (end < text.size() && IsNumberChar(text[end])) ++end;
        const std::string token = text.substr(i, end - i);
        if (!std::isfinite(std::strtod(token.c_str(), nullptr))) {
            text.replace(i, end - i, "null");
            end = i + 4;
            ++replaced;
        }
        i = end - 1;
    }
    return replaced;
}

}  // namespace

std::optional<JsonObject> Json::ParseObject(std::string_view text, std::string_view what) {
    JsonObject parsed = JsonObject::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        std::string mended(text);
        if (NullOverflowingNumbers(mended) > 0) {
            parsed = JsonObject::parse(mended, nullptr, /*allow_exceptions=*/false);
            if (!parsed.is_discarded()) {
                Log::Warning("JSON text of {} has a number beyond the range of a double; read as null", what);
            }
        }
    }
    if (parsed.is_discarded()) {
        Log::Error("JSON text of {} does not parse; the record is left as it was", what);
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        Log::Error("JSON text of {} is a {} and not an object; the record is left as it was", what, parsed.type_name());
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine
