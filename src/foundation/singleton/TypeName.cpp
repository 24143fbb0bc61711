/*
 * Turns a runtime type into a short readable name by demangling it, removing anonymous namespaces
 * and then cutting the remaining qualifiers.
 */
#include "foundation/singleton/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace NxaUtils {

namespace {

// Drops every "a::b::" qualifier, at any template nesting depth.
std::string StripQualifiers(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    size_t start = 0;  // where the current identifier began in `out`
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // Cuts the qualifier just copied: "ns::Box<ns::Item>" loses the first "ns", then the
            // one after '<', leaving "Box<Item>".
            out.resize(start);
            ++i;
            continue;
        }
        out.push_back(c);
        bool ident = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ident) start = out.size();
    }
    return out;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the mangled name is used.
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    static constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    // Must run before StripQualifiers, which restarts identifiers after ')' and would leave the
    // parenthesised text behind.
    for (size_t at = full.find(kAnonymous); at != std::string::npos; at = full.find(kAnonymous)) {
        full.erase(at, kAnonymous.size());
    }
    return StripQualifiers(full);
}

}  // namespace NxaUtils
