/*
 * Reads just enough of a file's header to give media objects their sizes and lengths, decoding
 * neither pixels nor samples. Png rejects what it cannot recognise, while Audio and FontFile
 * return an object in any case, with the name and file set and unknown values left at their
 * defaults. Each read at an offset follows a check of the size, because the byte helpers do not
 * check bounds themselves.
 */
#include "engine/resources/HeaderDecoders.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

std::uint32_t BigEndian32(const std::string& b, size_t at) {
    // Each byte goes through uint8_t first: a plain char may be signed, and 0x80 would otherwise
    // spread ones over the higher bits.
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

std::uint32_t LittleEndian32(const std::string& b, size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 3])) << 24);
}

std::uint16_t LittleEndian16(const std::string& b, size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}

std::string Stem(const AssetFile& file) { return file.file.stem().string(); }

}  // namespace

std::shared_ptr<Texture> HeaderDecoders::Png(const AssetFile& file) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    const std::string& b = file.bytes;
    // Signature, then the IHDR chunk: length, type, width, height.
    if (b.size() < 24 || std::string_view(b).substr(0, 8) != kSignature || b.compare(12, 4, "IHDR") != 0) {
        return nullptr;
    }
    const std::uint32_t width = BigEndian32(b, 16);
    const std::uint32_t height = BigEndian32(b, 20);
    // Sides above 32768 are refused, which also keeps the casts to int below in range.
    if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->name = Stem(file);
    texture->width = static_cast<int>(width);
    texture->height = static_cast<int>(height);
    return texture;
}

namespace {

std::uint64_t LittleEndian64(const std::string& b, size_t at) {
    std::uint64_t v = 0;
    // Goes from the highest byte down, so the byte at `at` ends up lowest.
    for (int i = 7; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// Channels and rate from the Vorbis identification packet on the first page; the length from
// the last page's granule position (samples per channel up to its end).
void OggVorbisHeader(const std::string& b, AudioClip& clip) {
    // An Ogg page header has 27 fixed bytes, the last of them the number of entries in the segment
    // table that follows.
    if (b.size() < 27) return;
    const size_t segments = static_cast<unsigned char>(b[26]);
    // The first packet starts after the segment table: with one segment at byte 28, which puts the
    // channels at 39 and the rate at 40.
    const size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b.compare(packet, 7, "\x01vorbis") != 0) return;
    clip.channels = static_cast<unsigned char>(b[packet + 11]);
    clip.frequency = static_cast<int>(LittleEndian32(b, packet + 12));
    const size_t last = b.rfind("OggS");
    // The granule position takes bytes 6 to 13 of the page, so 14 bytes must be present after its
    // start.
    if (clip.frequency <= 0 || last == std::string::npos || last + 14 > b.size()) return;
    const std::uint64_t samples = LittleEndian64(b, last + 6);
    // A page that ends no packet carries -1: no length to tell.
    if (samples == ~std::uint64_t{0}) return;
    // 88200 samples at 44100 a second give 2 seconds, whatever the number of channels.
    clip.length = static_cast<float>(static_cast<double>(samples) / clip.frequency);
}

}  // namespace

std::shared_ptr<AudioClip> HeaderDecoders::Audio(const AssetFile& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = Stem(file);
    clip->file = file.file;
    const std::string& b = file.bytes;
    if (b.size() >= 4 && b.compare(0, 4, "OggS") == 0) {
        OggVorbisHeader(b, *clip);
        return clip;
    }
    // Other formats still give a clip that carries its name and file, so a caller can tell it from
    // a failed load.
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return clip;
    std::uint32_t bytesPerSecond = 0;
    // Walks the RIFF chunks, each a four-letter id, a 32-bit size and a body. "fmt " has to come
    // before "data", because the length needs its byte rate.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = LittleEndian32(b, at + 4);
        const size_t body = at + 8;
        if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && body + 16 <= b.size()) {
            clip->channels = LittleEndian16(b, body + 2);
            clip->frequency = static_cast<int>(LittleEndian32(b, body + 4));
            bytesPerSecond = LittleEndian32(b, body + 8);
        } else if (b.compare(at, 4, "data") == 0 && bytesPerSecond > 0) {
            // A writer that stopped early leaves a size past the end; count what is there.
            const size_t present = std::min<size_t>(size, b.size() - body);
            // 176400 bytes at 88200 bytes a second give 2 seconds.
            clip->length = static_cast<float>(static_cast<double>(present) / bytesPerSecond);
            break;
        }
        // Compared by subtraction, as body + size could wrap where size_t has 32 bits; the loop
        // condition keeps body within the file.
        if (size > b.size() - body) break;
        // Chunks are padded to an even length: a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    return clip;
}

std::shared_ptr<Font> HeaderDecoders::FontFile(const AssetFile& file) {
    auto font = std::make_shared<Font>();
    font->name = Stem(file);
    font->file = file.file;
    return font;
}

}  // namespace engine
