#pragma once

#include <string>

#include "engine/store/JsonField.h"
#include "engine/store/JsonWriter.h"

namespace engine {

// Visits a record's members and fills each one found in the object. A missing member keeps its
// value; a member of the wrong type keeps its value and is reported; unknown members are ignored.
class JsonReader {
public:
    JsonReader(const JsonObject& object, std::string path) : object_(object), path_(std::move(path)) {}

    template <class T>
    void operator()(const char* name, T& value) {
        const auto it = object_.find(name);
        if (it == object_.end()) return;
        if constexpr (JsonRecord<T>) {
            if (it->is_object()) {
                Read(*it, value, path_ + "." + name);
                return;
            }
        } else if (JsonField<T>::Read(*it, value)) {
            return;
        }
        WrongType(name, *it);
    }

    template <JsonRecord T>
    static void Read(const JsonObject& object, T& record, std::string path) {
        JsonReader reader(object, std::move(path));
        record.Members(reader);
    }

private:
    void WrongType(const char* name, const JsonObject& found) const;

    const JsonObject& object_;
    std::string path_;
};

template <JsonRecord T>
JsonObject WriteRecord(const T& record) {
    return JsonWriter::Write(record);
}

template <JsonRecord T>
bool ReadRecord(const JsonObject& json, T& record) {
    if (!json.is_object()) return false;
    JsonReader::Read(json, record, "[]");
    return true;
}

}  // namespace engine
