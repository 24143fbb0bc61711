#pragma once
// 8-bit RGBA or RGB non-interlaced PNGs (all the generated pictures) read with libpng a band of
// rows at a time, straight into the texture.
#include <png.h>

#include <memory>

#include "engine/resources/AssetFile.h"
#include "engine/resources/TextureBands.h"

namespace engine::sdl {

class PngBands : public TextureBands {
public:
    // Null for any other kind of picture, or a broken header.
    static std::unique_ptr<TextureBands> Open(AssetFile file);
    // After png_read_info: true when the picture is one that reads straight into RGBA rows (8-bit,
    // not interlaced, RGBA, or RGB without a colour key, which gets an opaque alpha), with its
    // size. The reader is then set up for it.
    static bool ReadsAsRgba(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height);
    ~PngBands() override;
    PngBands(const PngBands&) = delete;
    PngBands& operator=(const PngBands&) = delete;

    bool Read(int rows) override;
    bool Done() const override { return !failed_ && row_ >= height_; }
    int Width() const override { return width_; }
    std::shared_ptr<Texture> Take() override;

    struct State;  // libpng's, kept between reads

private:
    explicit PngBands(AssetFile file);

    std::unique_ptr<State> state_;
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>();
    int width_ = 0, height_ = 0, row_ = 0;
    bool failed_ = false;
};

}  // namespace engine::sdl
