#pragma once

#include <functional>
#include <memory>

#include "engine/media/AudioClip.h"
#include "engine/media/Font.h"
#include "engine/media/Texture.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/TextureBands.h"

namespace engine {

// Turn a file's bytes into media. Each returns nullptr when it cannot read the file. Backends
// replace the headless ones (which read sizes and lengths from file headers only).
using TextureDecoder = std::function<std::shared_ptr<Texture>(const AssetFile&)>;
using FontDecoder = std::function<std::shared_ptr<Font>(const AssetFile&)>;
using AudioDecoder = std::function<std::shared_ptr<AudioClip>(const AssetFile&)>;
// Null when the file cannot be read in bands (then `texture` reads it whole).
using TextureBandDecoder = std::function<std::unique_ptr<TextureBands>(AssetFile)>;

struct Decoders {
    TextureDecoder texture;
    FontDecoder font;
    AudioDecoder audio;
    TextureBandDecoder textureBands;  // optional

    static Decoders Headless();
};

}  // namespace engine
