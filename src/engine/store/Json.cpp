#include "engine/store/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The index of the quote that closes the string opening at `open` (the text's size when cut short).
size_t StringEnd(std::string_view text, size_t open) {
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i;
        }
    }
    return text.size();
}

bool Opens(char c) { return c == '[' || c == '{'; }
bool Closes(char c) { return c == ']' || c == '}'; }

// The JSON reader refuses a whole text for one number beyond a double (1e999). Such numbers,
// outside strings, become null, so that only their member falls back to its initial value.
// Gives how many were replaced.
int NullOverflowingNumbers(std::string& text) {
    int replaced = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = StringEnd(text, i);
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

// Replaces every array or object that opens beyond kMaxDepth, with all it holds, by null.
// Gives how many were replaced.
int NullTooDeepValues(std::string& text) {
    std::string out;
    out.reserve(text.size());
    int replaced = 0;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const size_t end = std::min(StringEnd(text, i), text.size() - 1);
            out.append(text, i, end - i + 1);
            i = end;
            continue;
        }
        if (Opens(c) && depth == Json::kMaxDepth) {
            // Skips to the matching close (or the end of a truncated text).
            for (int inner = 0; i < text.size(); ++i) {
                if (text[i] == '"') {
                    i = StringEnd(text, i);
                } else if (Opens(text[i])) {
                    ++inner;
                } else if (Closes(text[i]) && --inner == 0) {
                    break;
                }
            }
            out += "null";
            ++replaced;
            continue;
        }
        if (Opens(c)) ++depth;
        if (Closes(c) && depth > 0) --depth;
        out += c;
    }
    text = std::move(out);
    return replaced;
}

}  // namespace

int Json::NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = StringEnd(text, i);
        } else if (Opens(c)) {
            if (++depth > deepest && (deepest = depth) > kMaxDepth) return deepest;
        } else if (Closes(c) && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> Json::ParseValue(std::string_view text, std::string_view what) {
    if (NestingDepth(text) > kMaxDepth) {
        Log::Error("JSON text of {} nests deeper than {} levels; it is not read", what, kMaxDepth);
        return std::nullopt;
    }
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        Log::Error("JSON text of {} does not parse", what);
        return std::nullopt;
    }
    return parsed;
}

std::optional<JsonObject> Json::ParseObject(std::string_view text, std::string_view what, bool* cut) {
    std::string shallow;
    if (cut) *cut = false;
    if (NestingDepth(text) > kMaxDepth) {
        if (cut) *cut = true;
        shallow = text;
        const int nulled = NullTooDeepValues(shallow);
        Log::Error("JSON text of {} nests deeper than {} levels; {} such value(s) read as null", what, kMaxDepth,
                   nulled);
        text = shallow;
    }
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
