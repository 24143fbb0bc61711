#include "engine/media/sdl/FontLocator.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace engine::sdl {

namespace {

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// Asks fontconfig; the family comes from our own table, never from outside input.
std::optional<std::filesystem::path> AskFontconfig(const std::string& family) {
    for (char c : family) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') return std::nullopt;
    }
    std::string cmd = "fc-match -f '%{family}\\n%{file}' '" + family + "' 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) out += buf.data();
    pclose(pipe);
    auto nl = out.find('\n');
    if (nl == std::string::npos) return std::nullopt;
    const std::string families = out.substr(0, nl);
    const std::string file = out.substr(nl + 1);
    if (families.find(family) == std::string::npos || !IsFile(file)) return std::nullopt;
    return std::filesystem::path(file);
}

}  // namespace

const FontSpec& FontLocator::TextFont() {
    static const FontSpec spec{"WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                               "fonts-wqy-microhei"};
    return spec;
}

const FontSpec& FontLocator::EmojiFont() {
    static const FontSpec spec{"Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                               "fonts-noto-color-emoji"};
    return spec;
}

std::string FontLocator::MissingMessage(const FontSpec& spec) {
    return "font \"" + spec.family + "\" not found (looked at " + spec.standardPath.string() +
           " and asked fontconfig): install the Debian package " + spec.debianPackage;
}

std::optional<std::filesystem::path> FontLocator::Find(const FontSpec& spec, std::string* error) {
    if (IsFile(spec.standardPath)) return spec.standardPath;
    if (auto found = AskFontconfig(spec.family)) return found;
    if (error) *error = MissingMessage(spec);
    return std::nullopt;
}

}  // namespace engine::sdl
