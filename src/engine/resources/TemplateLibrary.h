#pragma once
// Object templates by resource path ("effect/coin_burst"), so code that names a template by path
// (named pools, say) finds the builder the app registered. Cleared by Engine::Reset.
#include <string>
#include <string_view>

#include "engine/core/Template.h"

namespace engine {

class TemplateLibrary {
public:
    // A later registration under the same path replaces the earlier one.
    static void Register(std::string path, Template templ);
    // Null when nothing is registered under `path`.
    static const Template* Find(std::string_view path);
    static void Clear();
};

}  // namespace engine
