// UrlLauncher in a browser: the link opens in a new tab that cannot reach back into this page.
#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/UrlLauncher.h"

namespace engine {
namespace {

// clang-format off
EM_JS(int, pp_open_tab, (const char* url), {
    var tab = window.open(UTF8ToString(url), "_blank");
    // null: a pop-up blocker kept it (a link opens from a tap's own handling only).
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

}  // namespace

bool UrlLauncher::Launch(const std::string& url) const {
    if (pp_open_tab(url.c_str()) == 0) {
        Log::Error("The browser did not open a tab for a link");
        return false;
    }
    return true;
}

}  // namespace engine
