/*
 * Turns a font entry into a file on disk. Find takes the entry's standard path when it is a
 * regular file, and otherwise runs fc-match through a shell and parses the two-part answer. When
 * both fail it gives nullopt and, if asked, a message. The entries are function statics, so the
 * references stay valid for the rest of the program.
 */
#include "engine/media/sdl/FontLocator.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace engine::sdl {

namespace {

// The error_code overload makes an unreadable path count as missing instead of throwing.
bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// Asks fontconfig; the family comes from our own table, never from outside input.
std::optional<std::filesystem::path> AskFontconfig(const std::string& family) {
#ifdef __EMSCRIPTEN__
    // A browser build carries its fonts at their standard paths.
    (void)family;
    return std::nullopt;
#else
    for (char c : family) {
        // The name goes between single quotes in a shell command, so a quote in it would end the
        // argument early.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') return std::nullopt;
    }
    // The doubled backslash leaves \n for fc-match itself to expand: family names, a line break,
    // then the path.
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
    // A font may report several names on that line, hence a substring search and not equality.
    if (families.find(family) == std::string::npos || !IsFile(file)) return std::nullopt;
    return std::filesystem::path(file);
#endif
}

}  // namespace

const FontEntry& FontLocator::TextFont() {
    static const FontEntry entry{"WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                 "fonts-wqy-microhei"};
    return entry;
}

const FontEntry& FontLocator::EmojiFont() {
    static const FontEntry entry{"Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                 "fonts-noto-color-emoji"};
    return entry;
}

std::string FontLocator::MissingMessage(const FontEntry& entry) {
    return "font \"" + entry.family + "\" not found (looked at " + entry.standardPath.string() +
           " and asked fontconfig): install the Debian package " + entry.debianPackage;
}

std::optional<std::filesystem::path> FontLocator::Find(const FontEntry& entry, std::string* error) {
    if (IsFile(entry.standardPath)) return entry.standardPath;
    if (auto found = AskFontconfig(entry.family)) return found;
    if (error) *error = MissingMessage(entry);
    return std::nullopt;
}

}  // namespace engine::sdl
