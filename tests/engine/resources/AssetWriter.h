#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// Writes small asset files for tests.
namespace asset_writer {

inline void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void Put32(std::string& b, std::uint32_t v, bool big) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<char>(big ? (v >> (24 - 8 * i)) & 0xFF : (v >> (8 * i)) & 0xFF));
}

// The start of a PNG: signature and IHDR, which is all a size reader needs.
inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    Put32(b, 13, true);
    b += "IHDR";
    Put32(b, width, true);
    Put32(b, height, true);
    b += std::string("\x08\x06\x00\x00\x00", 5);
    Put32(b, 0, true);  // CRC, not checked by the header reader
    return b;
}

inline std::string Wav(std::uint32_t sampleRate, std::uint16_t channels, std::uint32_t dataBytes) {
    std::string b = "RIFF";
    Put32(b, 36 + dataBytes, false);
    b += "WAVEfmt ";
    Put32(b, 16, false);
    b += std::string("\x01\x00", 2);
    b.push_back(static_cast<char>(channels));
    b.push_back('\0');
    Put32(b, sampleRate, false);
    Put32(b, sampleRate * channels * 2, false);
    b.push_back(static_cast<char>(channels * 2));
    b.push_back('\0');
    b += std::string("\x10\x00", 2);
    b += "data";
    Put32(b, dataBytes, false);
    b += std::string(dataBytes, '\0');
    return b;
}

}  // namespace asset_writer
