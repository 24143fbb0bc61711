#pragma once

#include <memory>

#include "engine/media/AudioClip.h"
#include "engine/media/Font.h"
#include "engine/media/Texture.h"
#include "engine/resources/AssetFile.h"

namespace engine {

// Decoders that need no media library: sizes from PNG headers, lengths from WAV headers, fonts
// by file. Enough for layout and timing without a display or sound device.
class HeaderDecoders {
public:
    // A texture of the PNG's size without pixels; nullptr for anything that is not a PNG.
    static std::shared_ptr<Texture> Png(const AssetFile& file);
    // A clip with the WAV's length; other formats give a clip of unknown length.
    static std::shared_ptr<AudioClip> Audio(const AssetFile& file);
    static std::shared_ptr<Font> FontFile(const AssetFile& file);
};

}  // namespace engine
