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
    // `inPart` is set when a value had to be cut (nested too deep) or clamped to its member.
    template <JsonRecord T>
    static bool FromJsonOverwrite(std::string_view text, T& record, std::string_view what = "record",
                                  bool* inPart = nullptr) {
        bool cut = false;
        const auto object = ParseObject(text, what, &cut);
        if (!object) return false;
        const int clamped = JsonReader::Read(*object, record, std::string(what));
        if (inPart) *inPart = cut || clamped > 0;
        return true;
    }

    // A new record (initial values) filled from `text`, or nothing when the text is unusable.
    template <JsonRecord T>
    static std::optional<T> FromJson(std::string_view text, std::string_view what = "record", bool* inPart = nullptr) {
        T record{};
        if (!FromJsonOverwrite(text, record, what, inPart)) return std::nullopt;
        return record;
    }

    // The object in `text`, or nothing (with an error logged) when it does not parse as one.
    // Values nested deeper than kMaxDepth are read as null (logged), so only their member falls
    // back to its initial value.
    static std::optional<JsonObject> ParseObject(std::string_view text, std::string_view what, bool* cut = nullptr);

    // Any JSON value in `text`, or nothing (logged) when it does not parse or nests too deep.
    static std::optional<nlohmann::json> ParseValue(std::string_view text, std::string_view what);

    // Arrays and objects nested deeper than this are refused before parsing: the parser itself
    // copes, but printing or reading such a value recurses once per level.
    static constexpr int kMaxDepth = 512;
    // The deepest nesting of arrays and objects in `text`, strings skipped; counting stops just
    // past kMaxDepth.
    static int NestingDepth(std::string_view text);
};

}  // namespace engine
