#pragma once
#include <filesystem>
#include <string>

#include "Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

// Text glyphs in a regular font (digits and symbols drawn on pictures).
class TextSource {
public:
    TextSource(const std::filesystem::path& fontFile, int pixelSize);
    ~TextSource();
    TextSource(const TextSource&) = delete;
    TextSource& operator=(const TextSource&) = delete;

    // White text, trimmed; colour it with Canvas::Silhouette.
    Canvas Render(const std::string& utf8) const;

private:
    TTF_Font* font_ = nullptr;
};

}  // namespace assetgen
