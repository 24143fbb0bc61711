#pragma once
// Readable class names for log lines: "Tile", not "N4game4TileE" or "game::Tile".
#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf(const T& value) {
    return TypeName(typeid(value));
}

}  // namespace engine
