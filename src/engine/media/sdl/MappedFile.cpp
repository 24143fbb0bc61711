/*
 * Gives a file's bytes as one read-only block: mapped where possible, otherwise, or when mapping
 * fails, read whole into copy_. data_ points at whichever was used, and mapped_ tells the
 * destructor whether there is a mapping to undo.
 */
#include "engine/media/sdl/MappedFile.h"

#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define PP_HAS_MMAP 1
#endif

namespace engine::sdl {

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    std::unique_ptr<MappedFile> out(new MappedFile());
#ifdef PP_HAS_MMAP
    if (const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        // mmap rejects a zero length, so an empty file goes on to the stream path, which returns
        // null for it.
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) out->data_ = p, out->size_ = static_cast<std::size_t>(st.st_size), out->mapped_ = true;
        }
        ::close(fd);
        // The mapping outlives the closed descriptor and lasts until munmap.
        if (out->mapped_) return out;
    }
#endif
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    if (size <= 0) return nullptr;
    out->copy_.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(out->copy_.data(), size)) return nullptr;
    out->data_ = out->copy_.data(), out->size_ = out->copy_.size();
    return out;
}

MappedFile::~MappedFile() {
#ifdef PP_HAS_MMAP
    if (mapped_) ::munmap(const_cast<void*>(data_), size_);
#endif
}

}  // namespace engine::sdl
