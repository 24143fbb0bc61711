#pragma once
// 8-bit RGBA non-interlaced PNGs (all the generated pictures) read with libpng a band of rows at a
// time, straight into the texture.
#include <memory>

#include "engine/resources/AssetFile.h"
#include "engine/resources/TextureBands.h"

namespace engine::sdl {

class PngBands : public TextureBands {
public:
    // Null for any other kind of picture, or a broken header.
    static std::unique_ptr<TextureBands> Open(AssetFile file);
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
