#include "engine/store/JsonReader.h"

#include <spdlog/spdlog.h>

namespace engine {

void JsonReader::WrongType(const char* name, const JsonObject& found) const {
    spdlog::warn("JSON member {}.{} has the wrong type ({}); it keeps its initial value", path_, name,
                 found.type_name());
}

}  // namespace engine
