#include "engine/store/Json.h"

#include "engine/core/Log.h"

namespace engine {

std::optional<JsonObject> Json::ParseObject(std::string_view text, std::string_view what) {
    JsonObject parsed = JsonObject::parse(text, nullptr, /*allow_exceptions=*/false);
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
