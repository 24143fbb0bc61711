#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "Canvas.h"

namespace assetgen {

// The one visual style (colours, font sizes, radii) read from assets/theme.json. The generator
// stops with a message naming the key when the file lacks something, since it runs at build
// time where a loud failure is the useful one.
class Theme {
public:
    static Theme Load(const std::filesystem::path& file);

    Rgba Color(const std::string& name) const;
    float FontSize(const std::string& name) const;
    float Radius(const std::string& name) const;
    std::string FontFamily(const std::string& role) const;

    // "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
    static bool ParseColor(const std::string& text, Rgba& out);

private:
    std::map<std::string, Rgba> colors_;
    std::map<std::string, float> fontSizes_;
    std::map<std::string, float> radii_;
    std::map<std::string, std::string> fonts_;
};

}  // namespace assetgen
