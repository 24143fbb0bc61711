#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// A font the game needs, where Debian puts it and which package brings it.
struct FontEntry {
    std::string family;
    std::filesystem::path standardPath;
    std::string debianPackage;
};

// Finds the game's fonts: the standard Debian path first, then fontconfig (fc-match), checking
// that fontconfig did not answer with some unrelated fallback family.
class FontLocator {
public:
    static const FontEntry& TextFont();
    static const FontEntry& EmojiFont();

    // The font file, or nothing with `error` set to a message naming the package to install.
    static std::optional<std::filesystem::path> Find(const FontEntry& entry, std::string* error = nullptr);

    static std::string MissingMessage(const FontEntry& entry);
};

}  // namespace engine::sdl
