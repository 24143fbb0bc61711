#include "engine/media/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/sdl/PngBands.h"

namespace engine::sdl {
namespace {

void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// A screenshot is written once and looked at: the fastest deflate level with the "sub" filter
// (which suits flat UI colours) is several times quicker than the default and about as small.
bool WriteFastPng(const Texture& image, const std::filesystem::path& file, std::string& error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_compression_level(png, 1);
        png_set_compression_strategy(png, Z_RLE);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < image.height; ++y) {
            png_write_row(png, image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4);
        }
        png_write_end(png, nullptr);
        ok = true;
    } else if (error.empty()) {
        error = "cannot start the PNG writer";
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (std::fclose(out) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

// Everything a read changes lives here, behind a pointer libpng holds, so a long jump out of
// libpng leaves it in a known state.
struct PngReader {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>();
    std::vector<png_bytep> rows;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > r->size - r->at) png_error(png, "truncated");
    std::memcpy(out, r->data + r->at, count);
    r->at += count;
}

// The game's own pictures are 8-bit RGBA or RGB without interlacing: their rows are read straight
// into the texture, without the surface, conversion and copy of the general path. Null for any
// other kind of PNG (or a broken one), which the general path then reads.
std::shared_ptr<Texture> DecodePlainPng(const AssetFile& file) {
    const auto& bytes = file.bytes;
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) return nullptr;
    std::string error;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngReader reader;
    reader.data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    reader.size = bytes.size();
    volatile bool ok = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, ReadPngBytes);
#ifdef PNG_IGNORE_ADLER32
        // Each chunk's CRC is still checked; the stream checksum on top only costs time.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        png_read_info(png, info);
        png_uint_32 w = 0, h = 0;
        if (PngBands::ReadsAsRgba(png, info, w, h)) {
            Texture& t = *reader.texture;
            t.name = file.path;
            t.width = static_cast<int>(w);
            t.height = static_cast<int>(h);
            t.pixels.resize(static_cast<std::size_t>(w) * h * 4);
            reader.rows.resize(h);
            for (png_uint_32 y = 0; y < h; ++y) reader.rows[y] = t.pixels.data() + static_cast<std::size_t>(y) * w * 4;
            png_read_image(png, reader.rows.data());
            ok = true;
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    return ok ? reader.texture : nullptr;
}

}  // namespace

std::shared_ptr<Texture> SdlImageCodec::Decode(const AssetFile& file) {
    if (auto fast = DecodePlainPng(file)) return fast;
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto t = std::make_shared<Texture>();
    t->name = file.path;
    t->width = rgba->w;
    t->height = rgba->h;
    t->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy_n(row, rgba->w * 4, t->pixels.begin() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return t;
}

bool SdlImageCodec::SavePng(const Texture& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() < size_t(image.width) * image.height * 4) {
        Log::Error("Cannot write {}: the picture has no pixels", file.string());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    const bool ok = WriteFastPng(image, file, error);
    if (!ok) Log::Error("Cannot write {}: {}", file.string(), error);
    return ok;
}

Decoders SdlImageCodec::WithImages() {
    Decoders d = Decoders::Headless();
    d.texture = &SdlImageCodec::Decode;
    d.textureBands = &PngBands::Open;
    return d;
}

}  // namespace engine::sdl
