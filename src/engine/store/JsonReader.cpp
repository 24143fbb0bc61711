#include "engine/store/JsonReader.h"

#include "engine/core/Log.h"

namespace engine {

void JsonReader::WrongType(const char* name, const JsonObject& found) const {
    // The value is shown short: a stored text may be long or hostile.
    std::string shown = found.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    Log::Warning("JSON member {}.{} holds {} ({}), which its type cannot take; it keeps its initial value", path_, name,
                 shown, found.type_name());
}

void JsonReader::Clamped(const char* name, const JsonObject& found, long long to) const {
    Log::Warning("JSON member {}.{} holds {}, beyond the range of its type; it reads as {}", path_, name,
                 found.dump().substr(0, 40), to);
}

}  // namespace engine
