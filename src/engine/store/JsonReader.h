#pragma once

#include <string>

#include "engine/store/JsonField.h"
#include "engine/store/JsonWriter.h"

namespace engine {

// Visits a record's members and fills each one found in the object. A missing member keeps its
// value; a member of the wrong type keeps its value and is reported; a whole number beyond an
// integer member's range is clamped to it and reported; unknown members are ignored.
class JsonReader {
public:
    JsonReader(const JsonObject& object, std::string path) : object_(object), path_(std::move(path)) {}

    template <class T>
    void operator()(const char* name, T& value) {
        const auto it = object_.find(name);
        if (it == object_.end()) return;
        if constexpr (JsonRecord<T>) {
            if (it->is_object()) {
                clamped_ += Read(*it, value, path_ + "." + name);
                return;
            }
        } else if (JsonField<T>::Read(*it, value)) {
            return;
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            if (ClampWhole(name, *it, value)) return;
        }
        WrongType(name, *it);
    }

    // Gives how many members were clamped.
    template <JsonRecord T>
    static int Read(const JsonObject& object, T& record, std::string path) {
        JsonReader reader(object, std::move(path));
        record.Members(reader);
        return reader.clamped_;
    }

private:
    template <class T>
    bool ClampWhole(const char* name, const JsonObject& found, T& value) {
        if (!found.is_number()) return false;
        const double d = found.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return false;
        value = d < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        Clamped(name, found, static_cast<long long>(value));
        ++clamped_;
        return true;
    }
    void WrongType(const char* name, const JsonObject& found) const;
    void Clamped(const char* name, const JsonObject& found, long long to) const;

    const JsonObject& object_;
    std::string path_;
    int clamped_ = 0;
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
