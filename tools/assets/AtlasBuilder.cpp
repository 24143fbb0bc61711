/*
 * Collects named pictures, packs them onto one sheet and saves it as a PNG with a JSON description
 * of where each sprite lies. Add only stores entries; nothing is positioned until Write, where
 * Layout fills in the rectangles and returns the sheet size. Those same rectangles then drive both
 * the drawing and the JSON, so the two agree. Layout uses equal cells when UseGrid has set a
 * column count and shelf packing otherwise.
 */
#include "AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

#include "PngFile.h"

namespace assetgen {

// Names must stay unique because every lookup stops at the first match. A duplicate throws before
// anything is stored.
void AtlasBuilder::Add(std::string spriteName, Canvas picture, Border border) {
    for (const Entry& e : entries_) {
        if (e.name == spriteName) throw std::runtime_error("atlas " + name_ + " has two sprites " + spriteName);
    }
    entries_.push_back({std::move(spriteName), std::move(picture), border, {}});
}

const Canvas& AtlasBuilder::Picture(const std::string& spriteName) const {
    for (const Entry& e : entries_) {
        if (e.name == spriteName) return e.picture;
    }
    throw std::runtime_error("atlas " + name_ + " has no sprite " + spriteName);
}

// Carries over the padding but not the grid setting, so the result is shelf-packed until UseGrid
// is called on it. Listing a name twice throws from Add.
AtlasBuilder AtlasBuilder::Subset(std::string name, const std::vector<std::string>& spriteNames) const {
    AtlasBuilder out(std::move(name), padding_);
    for (const std::string& wanted : spriteNames) {
        const auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == wanted; });
        if (it == entries_.end()) throw std::runtime_error("atlas " + name_ + " has no sprite " + wanted);
        out.Add(it->name, it->picture, it->border);
    }
    return out;
}

std::pair<int, int> AtlasBuilder::Layout(std::vector<Entry>& entries) const {
    if (gridColumns_ > 0) {
        const int cw = entries.front().picture.Width(), ch = entries.front().picture.Height();
        for (size_t i = 0; i < entries.size(); ++i) {
            int col = static_cast<int>(i) % gridColumns_, row = static_cast<int>(i) / gridColumns_;
            // With padding 2 and 10-pixel cells, column 1 starts at 2 + 12 = 14.
            entries[i].placed = {padding_ + col * (cw + padding_), padding_ + row * (ch + padding_), cw, ch};
        }
        // Rounds up so that a part-filled last row counts: 7 pictures in 3 columns give (7 + 2) /
        // 3 = 3 rows.
        int rows = (static_cast<int>(entries.size()) + gridColumns_ - 1) / gridColumns_;
        int cols = std::min<int>(gridColumns_, static_cast<int>(entries.size()));
        return {padding_ + cols * (cw + padding_), padding_ + rows * (ch + padding_)};
    }
    // Shelf packing, tallest first, on a sheet as wide as the square root of the total area.
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not entries, so the JSON keeps the order of adding. Equal heights also stay
    // in that order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries[a].picture.Height() > entries[b].picture.Height(); });
    double area = 0;
    int widest = 0;
    for (const Entry& e : entries) {
        area += double(e.picture.Width() + padding_) * (e.picture.Height() + padding_);
        widest = std::max(widest, e.picture.Width());
    }
    // The first operand guarantees that the widest picture fits on an empty shelf. Four 100 x 100
    // pictures with padding 2 give sqrt(41616) * 1.1, so 224: two fit per shelf and the returned
    // sheet is 206 x 206.
    const int sheetW = std::max(widest + 2 * padding_, static_cast<int>(std::sqrt(area) * 1.1));
    int x = padding_, y = padding_, shelf = 0, usedW = 0;
    for (size_t i : order) {
        Entry& e = entries[i];
        if (x + e.picture.Width() + padding_ > sheetW) {
            x = padding_;
            y += shelf + padding_;
            shelf = 0;
        }
        e.placed = {x, y, e.picture.Width(), e.picture.Height()};
        x += e.picture.Width() + padding_;
        // x already includes the padding to the right of the picture, so usedW trims the sheet to
        // what the shelves really fill.
        usedW = std::max(usedW, x);
        shelf = std::max(shelf, e.picture.Height());
    }
    return {usedW, y + shelf + padding_};
}

void AtlasBuilder::Write(const std::filesystem::path& folder) const {
    if (entries_.empty()) throw std::runtime_error("atlas " + name_ + " is empty");
    // Layout writes into the entries, so this const method hands it a copy.
    std::vector<Entry> entries = entries_;
    auto [w, h] = Layout(entries);
    Canvas sheet(w, h);
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const Entry& e : entries) {
        sheet.Draw(e.picture, e.placed.x, e.placed.y);
        nlohmann::ordered_json s = {
            {"name", e.name}, {"x", e.placed.x}, {"y", e.placed.y}, {"width", e.placed.w}, {"height", e.placed.h}};
        if (e.border.Any()) {
            s["border"] = {
                {"left", e.border.left}, {"top", e.border.top}, {"right", e.border.right}, {"bottom", e.border.bottom}};
        }
        sprites.push_back(std::move(s));
    }
    PngFile::Save(sheet, folder / (name_ + ".png"));
    // The description the game's resource loader reads: "<name>.atlas.json" beside the texture.
    nlohmann::ordered_json doc = {
        {"texture", name_ + ".png"}, {"width", w}, {"height", h}, {"sprites", std::move(sprites)}};
    const std::filesystem::path file = folder / (name_ + ".atlas.json");
    std::ofstream out(file);
    out << doc.dump(1) << '\n';
    // A stream that failed to open stays failed through the write, so this test catches that too.
    // The PNG has already been saved by then.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen
