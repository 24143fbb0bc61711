#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// A font the game needs, where Debian puts it and which package brings it.
struct FontSpec {
    std::string family;
    std::filesystem::path standardPath;
    std::string debianPackage;
};

// Finds the game's fonts: the standard Debian path first, then fontconfig (fc-match), checking
// that fontconfig did not answer with some unrelated fallback family.
class FontLocator {
public:
    static const FontSpec& TextFont();
    static const FontSpec& EmojiFont();

    // The font file, or nothing with `error` set to a message naming the package to install.
    static std::optional<std::filesystem::path> Find(const FontSpec& spec, std::string* error = nullptr);

    static std::string MissingMessage(const FontSpec& spec);
};

}  // namespace engine::sdl
