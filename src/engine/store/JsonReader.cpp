#include "engine/store/JsonReader.h"

#include "engine/core/Log.h"

namespace engine {

void JsonReader::WrongType(const char* name, const JsonObject& found) const {
    Log::Warning("JSON member {}.{} has the wrong type ({}); it keeps its initial value", path_, name,
                 found.type_name());
}

}  // namespace engine
