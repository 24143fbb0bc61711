#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine::sdl {

// A file's bytes in memory, read only: mapped where the system can (pages load as they are read
// and the file stays the store), read whole elsewhere.
class MappedFile {
public:
    // Null when the file cannot be opened or is empty.
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile() = default;

    const void* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::vector<char> copy_;
};

}  // namespace engine::sdl
