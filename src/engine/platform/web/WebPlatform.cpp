/*
 * Fits the SDL platform to a browser page by asking the page for what SDL does not tell: language,
 * user agent, touch, safe area and text editing. Small JavaScript functions do the asking; those
 * returning text allocate it on the C++ heap, and the C++ side frees it. Page pixels and canvas
 * units differ, so SafeArea converts from the page to the canvas, and BeginTextEditing converts
 * the other way.
 */
#include "engine/platform/web/WebPlatform.h"

#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/media/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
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
// Either sign is enough, so a laptop with a touch screen counts as a touch device too.
EM_JS(int, pp_browser_touch, (), {
    return (navigator.maxTouchPoints > 0 || window.matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});
// The four insets in CSS pixels (top, bottom, left, right) and the page's size, read from a probe
// element padded by env(); made once.
EM_JS(void, pp_browser_insets, (float* out), {
    var probe = document.getElementById("pp-safe-area");
    if (!probe) {
        // Script cannot read env() values directly, so the browser resolves them as this element's
        // padding. It is hidden, fixed and deaf to the pointer, so it neither shifts the page nor
        // catches taps.
        probe = document.createElement("div");
        probe.id = "pp-safe-area";
        probe.style.cssText = "position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;" +
            "padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) " +
            "env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)";
        document.body.appendChild(probe);
    }
    var s = getComputedStyle(probe);
    var v = [s.paddingTop, s.paddingBottom, s.paddingLeft, s.paddingRight].map(parseFloat);
    v.push(window.innerWidth, window.innerHeight);
    for (var i = 0; i < 6; ++i) HEAPF32[(out >> 2) + i] = v[i] || 0;
});
EM_JS(void, pp_editor_open, (float x, float y, float w, float h, const char* text, int numeric, int multi), {
    Module.pairpathEditor.open(x, y, w, h, UTF8ToString(text), numeric != 0, multi != 0);
});
EM_JS(void, pp_editor_close, (), { Module.pairpathEditor.close(); });
// The editor's text since the last call (malloc'd; null when unchanged); flags: 1 Return, 2 Escape.
EM_JS(char*, pp_editor_take, (int* flags), {
    var was = Module.pairpathEditor.take();
    HEAP32[flags >> 2] = (was.submitted ? 1 : 0) | (was.cancelled ? 2 : 0);
    if (was.text === null) return 0;
    var size = lengthBytesUTF8(was.text) + 1;
    var out = _malloc(size);
    stringToUTF8(was.text, out, size);
    return out;
});
// clang-format on

std::string BrowserText(int what) {
    // The text came from _malloc in JavaScript, so free releases it, also if building the string
    // throws.
    std::unique_ptr<char, decltype(&std::free)> text(pp_browser_text(what), &std::free);
    return text ? std::string(text.get()) : std::string();
}

}  // namespace

// Touch is asked for once, here; a later SetHandheld call replaces the answer.
WebPlatform::WebPlatform() { SetHandheld(pp_browser_touch() != 0); }

PixelRect WebPlatform::SafeArea() const {
    float v[6] = {0, 0, 0, 0, 0, 0};
    pp_browser_insets(v);
    const PixelSize screen = ScreenSize();
    // Without a page or screen size there is no scale to divide by, so the insets set by hand
    // apply.
    if (v[4] <= 0 || v[5] <= 0 || screen.width <= 0 || screen.height <= 0) return sdl::SdlPlatform::SafeArea();
    // Page pixels to canvas units: the canvas is drawn at one scale into the page.
    const float scale = std::min(v[4] / static_cast<float>(screen.width), v[5] / static_cast<float>(screen.height));
    // On a page 360 wide showing a 720 wide canvas the scale is 0.5, so a notch of 24 page pixels
    // becomes 48 units. The clamp to half the screen keeps opposite insets from overlapping.
    const auto units = [&](float css, int half) {
        return std::clamp(static_cast<int>(std::lround(css / scale)), 0, half);
    };
    const int top = units(v[0], screen.height / 2), bottom = units(v[1], screen.height / 2);
    const int left = units(v[2], screen.width / 2), right = units(v[3], screen.width / 2);
    // A page that reports no insets leaves room for those given to SetSafeAreaInsets.
    if (top + bottom + left + right == 0) return sdl::SdlPlatform::SafeArea();
    const PixelRect area{left, bottom, screen.width - left - right, screen.height - top - bottom};
    // SafeArea may be called often, so it logs only when the area differs from the last one
    // logged.
    if (!(area == lastLogged_)) {
        lastLogged_ = area;
        Log::Info("Safe area from the page: insets top {}, bottom {}, left {}, right {} (canvas units)", top, bottom,
                  left, right);
    }
    return area;
}

void WebPlatform::BeginTextEditing(const TextEditing& field) {
    // Screen units to the canvas's pixels, from its top-left corner.
    const auto* renderer = dynamic_cast<const sdl::SdlRenderer*>(&Renderer::Current());
    // With another kind of renderer there is no viewport to ask, so one is fitted to the screen
    // size.
    const CanvasViewport v =
        renderer ? renderer->viewport() : CanvasViewport::Fit(ScreenSize().width, ScreenSize().height);
    // Canvas y grows upward and page y downward, so the field's upper edge, y + height, becomes
    // the top of the box.
    const float left = v.ToOutputX(field.x), top = v.ToOutputY(field.y + field.height);
    pp_editor_open(left, top, field.width * v.scale, field.height * v.scale, field.text.c_str(), field.numeric ? 1 : 0,
                   field.multiLine ? 1 : 0);
}

void WebPlatform::EndTextEditing() { pp_editor_close(); }

EditorInput WebPlatform::TakeEditorInput() {
    int flags = 0;
    // Taking the input also clears it on the page's side, so each change is reported by one call
    // only; null means the text did not change.
    std::unique_ptr<char, decltype(&std::free)> text(pp_editor_take(&flags), &std::free);
    EditorInput input;
    if (text) input.text = std::string(text.get());
    input.submitted = (flags & 1) != 0;
    input.cancelled = (flags & 2) != 0;
    return input;
}

std::string WebPlatform::DeviceModel() const { return "Browser: " + BrowserText(1); }

SystemLanguage WebPlatform::Language() const { return LanguageFromLocale(BrowserText(0)); }

}  // namespace engine::web
