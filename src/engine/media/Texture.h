#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An image as the game sees it: a name, a size in pixels and, when a decoder produced them, RGBA8
// pixels (rows from the top). A backend keeps its own upload (a GPU texture) in `backendHandle`.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::shared_ptr<void> backendHandle;
};

}  // namespace engine
