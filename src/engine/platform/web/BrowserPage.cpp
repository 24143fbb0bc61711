/*
 * Hands a name and a JSON text to the page's Module.pairpathPublish, copying both into JavaScript
 * strings first, since C++ pointers are only heap offsets there.
 */
#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, pp_publish, (const char* name, const char* json), {
    Module.pairpathPublish(UTF8ToString(name), UTF8ToString(json));
});
// clang-format on

}  // namespace

void BrowserPage::Publish(const std::string& name, const std::string& json) { pp_publish(name.c_str(), json.c_str()); }

}  // namespace engine::web
