#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/JsonReader.h"
#include "engine/store/JsonWriter.h"

namespace engine {

// Records to and from JSON text. A record declares its members once (see JsonRecord):
//   struct SaveData {
//       int level = 0;
//       std::vector<int> firstEnterLevels;
//       template <class V> void Members(V& v) { v("level", level); v("firstEnterLevels", firstEnterLevels); }
//   };
class Json {
public:
    // One JSON object with the members in declaration order, compact.
    template <JsonRecord T>
    static std::string ToJson(const T& record) {
        return JsonWriter::Write(record).dump();
    }

    // Reads the members found in `text` into `record`; `what` names the record in log lines.
    // Text that is not a JSON object leaves the record untouched, logs an error and gives false.
    template <JsonRecord T>
    static bool FromJsonOverwrite(std::string_view text, T& record, std::string_view what = "record") {
        const auto object = ParseObject(text, what);
        if (!object) return false;
        JsonReader::Read(*object, record, std::string(what));
        return true;
    }

    // A new record (initial values) filled from `text`, or nothing when the text is unusable.
    template <JsonRecord T>
    static std::optional<T> FromJson(std::string_view text, std::string_view what = "record") {
        T record{};
        if (!FromJsonOverwrite(text, record, what)) return std::nullopt;
        return record;
    }

    // The object in `text`, or nothing (with an error logged) when it does not parse as one.
    static std::optional<JsonObject> ParseObject(std::string_view text, std::string_view what);
};

}  // namespace engine
