/*
 * Keeps one process-wide map from path to template, shared by registration, lookup and clearing.
 */
#include "engine/resources/TemplateLibrary.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, Template, std::less<>>& Library() {
    // Never deleted, so lookups still work while other statics are destroyed at exit.
    static auto& library = *new std::map<std::string, Template, std::less<>>;
    return library;
}

}  // namespace

void TemplateLibrary::Register(std::string path, Template templ) { Library()[std::move(path)] = std::move(templ); }

const Template* TemplateLibrary::Find(std::string_view path) {
    auto& lib = Library();
    auto it = lib.find(path);
    // Points into the map: Clear leaves it dangling, and registering the path again changes the
    // template it shows.
    return it == lib.end() ? nullptr : &it->second;
}

void TemplateLibrary::Clear() { Library().clear(); }

}  // namespace engine
