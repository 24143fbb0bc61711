/*
 * Holds the one rasterizer the process shares: Install() swaps ownership and hands the previous
 * one back, while Current() only lends a raw pointer.
 */
#include "engine/media/TextRasterizer.h"

namespace engine {
namespace {

std::unique_ptr<TextRasterizer>& Installed() {
    static std::unique_ptr<TextRasterizer> rasterizer;
    return rasterizer;
}

}  // namespace

const TextRasterizer* TextRasterizer::Current() { return Installed().get(); }

std::unique_ptr<TextRasterizer> TextRasterizer::Install(std::unique_ptr<TextRasterizer> rasterizer) {
    std::swap(Installed(), rasterizer);
    return rasterizer;
}

}  // namespace engine
