/*
 * Loads named colours, sizes, radii and font families from a JSON file into one map per kind, then
 * answers lookups by name. Load checks the colours through ParseColor, while the getters share
 * Find, which throws when a name is absent. A missing entry therefore shows up at its first use,
 * not while loading.
 */
#include "Theme.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assetgen {

namespace {

template <class T>
const T& Find(const std::map<std::string, T>& m, const std::string& group, const std::string& key) {
    auto it = m.find(key);
    if (it == m.end()) throw std::runtime_error("theme file has no " + group + "." + key);
    return it->second;
}

}  // namespace

bool Theme::ParseColor(const std::string& text, Rgba& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    uint32_t v = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        // Each digit shifts the value by four bits; eight digits just fill the 32 bits of v.
        v = v * 16 + static_cast<uint32_t>(d);
    }
    if (text.size() == 7) {
        out = Rgba::Hex(v);
    } else {
        // The last two digits are the alpha: #11223380 splits into the colour 0x112233 and 128 /
        // 255, about 0.5.
        out = Rgba::Hex(v >> 8, (v & 0xFF) / 255.0f);
    }
    return true;
}

Theme Theme::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read theme file " + file.string());
    // The false turns off parse exceptions, so broken text comes back as a discarded value and
    // gets the message with the file name.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw std::runtime_error("theme file is not JSON: " + file.string());
    Theme t;
    // An absent group reads as an empty object, so its loop below simply adds nothing.
    auto group = [&j](const char* name) { return j.value(name, nlohmann::json::object()); };
    const nlohmann::json colors = group("colors"), sizes = group("fontSizes"), radii = group("radii"),
                         fonts = group("fonts");
    for (auto& [k, v] : colors.items()) {
        Rgba c;
        if (!v.is_string() || !ParseColor(v.get<std::string>(), c)) {
            throw std::runtime_error("theme colour " + k + " is not #RRGGBB or #RRGGBBAA");
        }
        t.colors_[k] = c;
    }
    for (auto& [k, v] : sizes.items()) t.fontSizes_[k] = v.get<float>();
    for (auto& [k, v] : radii.items()) t.radii_[k] = v.get<float>();
    for (auto& [k, v] : fonts.items()) t.fonts_[k] = v.get<std::string>();
    return t;
}

Rgba Theme::Color(const std::string& name) const { return Find(colors_, "colors", name); }
float Theme::FontSize(const std::string& name) const { return Find(fontSizes_, "fontSizes", name); }
float Theme::Radius(const std::string& name) const { return Find(radii_, "radii", name); }
std::string Theme::FontFamily(const std::string& role) const { return Find(fonts_, "fonts", role); }

}  // namespace assetgen
