/*
 * Decodes a PNG held in memory a band of rows at a time. Open checks the header and sizes the
 * texture, Read continues from the last row done, and Take hands the texture over. The state is on
 * the heap because libpng keeps pointers into it.
 */
#include "engine/media/sdl/PngBands.h"

#include <csetjmp>
#include <cstring>
#include <string>

namespace engine::sdl {

// What libpng reads from and writes through, behind the pointer it holds.
struct PngBands::State {
    AssetFile file;
    // Offset of the next unread byte, never beyond the end, which the subtraction in ReadBytes
    // relies on.
    std::size_t at = 0;
    std::string error;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

namespace {

// Must not return to libpng: it keeps the message, then jumps to the setjmp of the running Open or
// Read.
void OnError(png_structp png, png_const_charp message) {
    static_cast<std::string*>(png_get_error_ptr(png))->assign(message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* s = static_cast<PngBands::State*>(png_get_io_ptr(png));
    // png_error does not return, so the copy stays within the file.
    if (count > s->file.bytes.size() - s->at) png_error(png, "truncated");
    std::memcpy(out, s->file.bytes.data() + s->at, count);
    s->at += count;
}

}  // namespace

bool PngBands::ReadsAsRgba(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height) {
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    // Interlaced pictures need several passes, which reading each row once cannot give.
    if (depth != 8 || interlace != PNG_INTERLACE_NONE || width == 0 || height == 0 || width > 16384 || height > 16384)
        return false;
    if (colour == PNG_COLOR_TYPE_RGBA) return true;
    // A colour key would make some pixels clear; SDL's general path knows how.
    if (colour != PNG_COLOR_TYPE_RGB || png_get_valid(png, info, PNG_INFO_tRNS) != 0) return false;
    // Adds an opaque alpha byte, so that RGB rows also fill the four bytes per pixel Read counts
    // on.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

PngBands::PngBands(AssetFile file) : state_(std::make_unique<State>()) { state_->file = std::move(file); }

PngBands::~PngBands() {
    if (state_->png) png_destroy_read_struct(&state_->png, state_->info ? &state_->info : nullptr, nullptr);
}

std::unique_ptr<TextureBands> PngBands::Open(AssetFile file) {
    const std::string& bytes = file.bytes;
    // The size is tested first because the signature check reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) return nullptr;
    std::unique_ptr<PngBands> bands(new PngBands(std::move(file)));
    State& s = *bands->state_;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.error, OnError, OnWarning);
    if (!s.png) return nullptr;
    s.info = png_create_info_struct(s.png);
    // Set before the first read, so a broken header ends in null.
    if (!s.info || setjmp(png_jmpbuf(s.png)) != 0) return nullptr;
    png_set_read_fn(s.png, &s, ReadBytes);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(s.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(s.png, s.info);
    png_uint_32 w = 0, h = 0;
    if (!ReadsAsRgba(s.png, s.info, w, h)) return nullptr;
    Texture& t = *bands->texture_;
    t.name = s.file.path;
    t.width = static_cast<int>(w);
    t.height = static_cast<int>(h);
    t.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    bands->width_ = t.width;
    bands->height_ = t.height;
    return bands;
}

bool PngBands::Read(int rows) {
    if (failed_ || !texture_) return false;
    Texture& t = *texture_;
    // Renewed on each call, since a jump target dies with the function that set it.
    if (setjmp(png_jmpbuf(state_->png)) != 0) {
        failed_ = true;
        return false;
    }
    // row_ outlives the call; asking for more rows than remain just stops at the last.
    for (int n = 0; n < rows && row_ < t.height; ++n, ++row_)
        png_read_row(state_->png, t.pixels.data() + static_cast<std::size_t>(row_) * t.width * 4, nullptr);
    return true;
}

// Moving the texture out leaves texture_ null, so a later Read returns false.
std::shared_ptr<Texture> PngBands::Take() { return Done() ? std::move(texture_) : nullptr; }

}  // namespace engine::sdl
