#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// Nine-slice insets in pixels: the parts of a picture that keep their size when it stretches.
struct Border {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left || top || right || bottom; }
};

// Packs named pictures into one sheet and writes <name>.png plus <name>.json:
//   {"name", "image", "width", "height",
//    "sprites": [{"name", "x", "y", "w", "h", ["border": {"left","top","right","bottom"}]}]}
// Coordinates are pixels from the sheet's top-left corner; sprites keep the order they were added.
class AtlasBuilder {
public:
    explicit AtlasBuilder(std::string name, int padding = 2) : name_(std::move(name)), padding_(padding) {}

    void Add(std::string spriteName, Canvas picture, Border border = {});
    // Lays pictures out on rows of at most `columns` equal cells (every picture the same size).
    void UseGrid(int columns) { gridColumns_ = columns; }
    void Write(const std::filesystem::path& folder) const;

    const std::string& Name() const { return name_; }
    size_t Count() const { return entries_.size(); }
    const Canvas& PictureAt(size_t i) const { return entries_.at(i).picture; }
    // Throws when the atlas has no sprite of that name.
    const Canvas& Picture(const std::string& spriteName) const;
    // A new atlas of some of these pictures (with their borders), in the order named; throws
    // when one is missing.
    AtlasBuilder Subset(std::string name, const std::vector<std::string>& spriteNames) const;

private:
    struct Entry {
        std::string name;
        Canvas picture;
        Border border;
        Rect placed;
    };
    // Positions every entry; returns the sheet size.
    std::pair<int, int> Layout(std::vector<Entry>& entries) const;

    std::string name_;
    int padding_;
    int gridColumns_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace assetgen
