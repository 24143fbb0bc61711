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

// Replaces every array or object that opens beyond kMaxDepth, with all it holds, by null.
// Gives how many were replaced.
int NullTooDeepValues(std::string& text) {
    std::string out;
    out.reserve(text.size());
    int replaced = 0;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') inString = true;
        if ((c == '[' || c == '{') && depth == Json::kMaxDepth) {
            // Skips to the matching close (or the end of a truncated text).
            int inner = 0;
            bool quoted = false;
            for (; i < text.size(); ++i) {
                const char d = text[i];
                if (quoted) {
                    if (d == '\\') {
                        ++i;
                    } else if (d == '"') {
                        quoted = false;
                    }
                } else if (d == '"') {
                    quoted = true;
                } else if (d == '[' || d == '{') {
                    ++inner;
                } else if ((d == ']' || d == '}') && --inner == 0) {
                    break;
                }
            }
            out += "null";
            ++replaced;
            continue;
        }
        if (c == '[' || c == '{') ++depth;
        if ((c == ']' || c == '}') && depth > 0) --depth;
        out += c;
    }
    text = std::move(out);
    return replaced;
}

}  // namespace

int Json::NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > kMaxDepth) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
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
