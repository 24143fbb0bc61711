/*
 * Turns a field kind into its type name; Other leaves the switch and takes the empty name after
 * it.
 */
#include "foundation/csv/CsvField.h"

namespace NxaUtils::EasyCSV {

std::string_view CsvFieldKindName(CsvFieldKind kind) {
    switch (kind) {
        case CsvFieldKind::Int: return "int";
        case CsvFieldKind::Float: return "float";
        case CsvFieldKind::String: return "string";
        case CsvFieldKind::Other: break;
    }
    return "";
}

}  // namespace NxaUtils::EasyCSV
