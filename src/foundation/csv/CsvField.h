#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/csv/CsvConvert.h"

namespace NxaUtils::EasyCSV {

// Only Int, Float and String fields are written out and validated; Other fields are read only.
enum class CsvFieldKind { Int, Float, String, Other };

// The type name written in a table's second header row ("" for Other).
std::string_view CsvFieldKindName(CsvFieldKind kind);

// One public field of a record type, as the table code sees it.
template <class Record>
struct CsvField {
    std::string name;
    CsvFieldKind kind = CsvFieldKind::Other;
    // Converts cell text into the field; on failure leaves it untouched and describes why.
    std::function<bool(Record&, std::string_view, std::string&)> assign;
    // The value's text, or nothing when the value is absent (an unset optional string).
    std::function<std::optional<std::string>(const Record&)> text;
};

template <class Value>
constexpr CsvFieldKind CsvKindOf() {
    if constexpr (std::is_same_v<Value, int32_t>)
        return CsvFieldKind::Int;
    else if constexpr (std::is_same_v<Value, float>)
        return CsvFieldKind::Float;
    else if constexpr (std::is_same_v<Value, std::string> || std::is_same_v<Value, std::optional<std::string>>)
        return CsvFieldKind::String;
    else
        return CsvFieldKind::Other;
}

template <class Record, class Value>
CsvField<Record> MakeCsvField(std::string name, Value Record::*member) {
    CsvField<Record> field;
    field.name = std::move(name);
    field.kind = CsvKindOf<Value>();
    field.assign = [member](Record& record, std::string_view cell, std::string& error) {
        Value value{};
        if (!CsvConvert::FromText(cell, value, error)) return false;
        record.*member = std::move(value);
        return true;
    };
    field.text = [member](const Record& record) -> std::optional<std::string> {
        if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
            if (!(record.*member)) return std::nullopt;
        }
        return CsvConvert::ToText(record.*member);
    };
    return field;
}

// A record type usable with CsvHelper: default-constructible, and declaring its public fields in
// order through `static const std::vector<CsvField<T>>& CsvFields()`.
template <class T>
concept CsvRecord = std::default_initializable<T> && requires {
    { T::CsvFields() } -> std::same_as<const std::vector<CsvField<T>>&>;
};

}  // namespace NxaUtils::EasyCSV
