/*
 * Demangles a type's name through the C++ ABI and cuts the enclosing scopes off its front; a name
 * that cannot be demangled is returned raw.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {
// "game::(anonymous namespace)::Tile" -> "Tile"; template arguments keep their qualifiers.
std::string Unqualified(const std::string& name) {
    // Depth counts open brackets, so in "a::B<c::D>" only the first "::" moves start, to 3, which
    // gives "B<c::D>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}
}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? Unqualified(name.get()) : type.name();
}

}  // namespace engine
