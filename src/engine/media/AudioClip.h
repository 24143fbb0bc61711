#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound. `length` is in seconds (0 when the decoder could not tell); the audio backend keeps
// its decoded data in `backendHandle`.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    float length = 0.0f;
    int frequency = 0;
    int channels = 0;
    std::shared_ptr<void> backendHandle;
};

}  // namespace engine
