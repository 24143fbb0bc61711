#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"
#include "TextSource.h"

namespace assetgen {

// A review picture: titled rows of pictures on a neutral checkered ground, so that both
// transparency and colour can be judged by eye.
class ContactSheet {
public:
    explicit ContactSheet(const TextSource& font, int width = 940, int pageHeight = 1240)
        : font_(font), width_(width), pageHeight_(pageHeight) {}

    // Pictures are scaled to fit `cell` pixels; `ground` is drawn behind each cell.
    void AddRow(const std::string& title, const std::vector<Canvas>& pictures, int cell, Rgba ground = {0, 0, 0, 0});
    // Writes pages small enough to look at unscaled: file, then file-2, file-3... for the rest.
    void Save(const std::filesystem::path& file) const;

private:
    struct Row {
        Canvas title;
        std::vector<Canvas> pictures;
        int cell;
        int cellH;  // the tallest picture, so that wide strips do not take square cells
        Rgba ground;
    };
    int RowHeight(const Row& r) const;
    void SavePage(const std::vector<const Row*>& rows, const std::filesystem::path& file) const;

    const TextSource& font_;
    int width_;
    int pageHeight_;
    std::vector<Row> rows_;
};

}  // namespace assetgen
