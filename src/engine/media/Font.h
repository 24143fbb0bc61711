#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A font file. Text backends open `file` at the sizes they need and keep their handles in
// `backendHandle`.
struct Font {
    std::string name;
    std::filesystem::path file;
    std::shared_ptr<void> backendHandle;
};

}  // namespace engine
