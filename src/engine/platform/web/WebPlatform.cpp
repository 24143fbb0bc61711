#include "engine/platform/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace engine::web {
namespace {

// clang-format off
EM_JS(char*, pp_browser_text, (int what), {
    var text = what == 0 ? (navigator.language || "") : (navigator.userAgent || "");
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(int, pp_browser_touch, (), {
    return (navigator.maxTouchPoints > 0 || window.matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});
// clang-format on

std::string BrowserText(int what) {
    std::unique_ptr<char, decltype(&std::free)> text(pp_browser_text(what), &std::free);
    return text ? std::string(text.get()) : std::string();
}

}  // namespace

WebPlatform::WebPlatform() { SetHandheld(pp_browser_touch() != 0); }

std::string WebPlatform::DeviceModel() const { return "Browser: " + BrowserText(1); }

SystemLanguage WebPlatform::Language() const { return LanguageFromLocale(BrowserText(0)); }

}  // namespace engine::web
