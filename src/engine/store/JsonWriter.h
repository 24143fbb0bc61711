#pragma once

#include "engine/store/JsonField.h"

namespace engine {

// Visits a record's members and puts each into an object, in the order they are listed.
class JsonWriter {
public:
    template <class T>
    void operator()(const char* name, const T& value) {
        object_[name] = JsonField<T>::Write(value);
    }

    template <JsonRecord T>
    static JsonObject Write(const T& record) {
        JsonWriter writer;
        // Members() is one function for reading and writing; the writer only reads the fields.
        const_cast<T&>(record).Members(writer);
        return std::move(writer.object_);
    }

private:
    JsonObject object_ = JsonObject::object();
};

}  // namespace engine
