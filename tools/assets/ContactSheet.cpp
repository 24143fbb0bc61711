/*
 * Lays out titled rows of pictures for viewing and saves them as one or more PNG pages. AddRow
 * does the scaling and title rendering up front, so later steps only position finished canvases.
 * Save splits the rows into pages by RowHeight, and SavePage repeats the same arithmetic while
 * drawing, so a change to spacing or line breaks must be made in both.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "Paint.h"
#include "PngFile.h"

namespace assetgen {

namespace {
constexpr int kGap = 8;
constexpr int kMargin = 16;
}  // namespace

void ContactSheet::AddRow(const std::string& title, const std::vector<Canvas>& pictures, int cell, Rgba ground) {
    std::vector<Canvas> fitted;
    for (const Canvas& pic : pictures) {
        // The cap at 1 means pictures are shrunk to fit but never enlarged.
        float k = std::min(1.0f, static_cast<float>(cell) / std::max(pic.Width(), pic.Height()));
        int w = std::max(1, static_cast<int>(pic.Width() * k)), h = std::max(1, static_cast<int>(pic.Height() * k));
        fitted.push_back(k < 1.0f ? pic.Resized(w, h) : pic);
    }
    int tallest = 0;
    for (const Canvas& pic : fitted) tallest = std::max(tallest, pic.Height());
    // A visible ground is a square panel and needs the full cell height. Without one, 300 x 40
    // strips in a 150 cell shrink to 150 x 20 and take lines only 20 high.
    const int cellH = ground.a > 0 ? cell : tallest;
    rows_.push_back({font_.Render(title), std::move(fitted), cell, cellH, ground});
}

int ContactSheet::RowHeight(const Row& r) const {
    const int usable = width_ - 2 * kMargin;
    // The last cell on a line needs no gap after it, so one gap is added to the usable width. At
    // width 940 and cell 100 that is 916 / 108 = 8 per line, and 20 pictures take 3 lines.
    int perLine = std::max(1, (usable + kGap) / (r.cell + kGap));
    int lines = (static_cast<int>(r.pictures.size()) + perLine - 1) / perLine;
    return r.title.Height() + kGap + lines * (r.cellH + kGap) + kMargin;
}

void ContactSheet::Save(const std::filesystem::path& file) const {
    std::vector<std::vector<const Row*>> pages(1);
    int used = kMargin;
    for (const Row& r : rows_) {
        // A row is never split. One taller than a page still goes on a page of its own, and the
        // check for an empty page avoids leaving a blank one before it.
        if (!pages.back().empty() && used + RowHeight(r) > pageHeight_) {
            pages.emplace_back();
            used = kMargin;
        }
        pages.back().push_back(&r);
        used += RowHeight(r);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        std::filesystem::path name = file;
        if (i > 0)
            name.replace_filename(file.stem().string() + "-" + std::to_string(i + 1) + file.extension().string());
        SavePage(pages[i], name);
    }
}

void ContactSheet::SavePage(const std::vector<const Row*>& rows, const std::filesystem::path& file) const {
    int height = kMargin;
    const int usable = width_ - 2 * kMargin;
    // The sheet is exactly as tall as its rows, so a page can be shorter than pageHeight_, or
    // taller when a single row exceeds it.
    for (const Row* r : rows) height += RowHeight(*r);
    Canvas sheet(width_, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width_; ++x) {
            float v = ((x / 16 + y / 16) % 2) ? 0.80f : 0.72f;
            sheet.At(x, y) = {v, v, v, 1};
        }
    }
    int y = kMargin;
    Painter painter(sheet);
    for (const Row* row : rows) {
        const Row& r = *row;
        // Silhouette keeps only the title's alpha, so the text is dark whatever colour it was
        // rendered in.
        sheet.Draw(r.title.Silhouette({0.1f, 0.05f, 0.05f, 1}), kMargin, y);
        y += r.title.Height() + kGap;
        int perLine = std::max(1, (usable + kGap) / (r.cell + kGap));
        for (size_t i = 0; i < r.pictures.size(); ++i) {
            int cx = kMargin + static_cast<int>(i % perLine) * (r.cell + kGap);
            int cy = y + static_cast<int>(i / perLine) * (r.cellH + kGap);
            if (r.ground.a > 0) {
                // The ground goes down before the picture, which is then centred in the cell over
                // it.
                painter.Fill(Shape::RoundBox(cx + r.cell / 2.0f, cy + r.cell / 2.0f, r.cell / 2.0f, r.cell / 2.0f, 6),
                             r.ground);
            }
            const Canvas& pic = r.pictures[i];
            sheet.Draw(pic, cx + (r.cell - pic.Width()) / 2, cy + (r.cellH - pic.Height()) / 2);
        }
        int lines = (static_cast<int>(r.pictures.size()) + perLine - 1) / perLine;
        // Must advance by what RowHeight counted, or rows would overlap or run off the sheet.
        y += lines * (r.cellH + kGap) + kMargin;
    }
    PngFile::Save(sheet, file);
}

}  // namespace assetgen
