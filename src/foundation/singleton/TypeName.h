#pragma once

#include <string>
#include <typeinfo>

namespace NxaUtils {

// A type's own name as written in code, without namespaces or compiler decorations:
// NxaUtils::AudioManager gives "AudioManager"; template arguments keep their own short names.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace NxaUtils
