#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/media/Font.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteAtlas.h"
#include "engine/media/Texture.h"
#include "engine/resources/Decoders.h"

namespace engine {

// Game resources by path under the assets folder, as the game names them: without extension
// ("audio/se/click", "atlas/pic3"), or with one. Loaded media are cached and shared. A resource
// that is missing (or cannot be decoded) gives nothing and logs one warning per path.
//
// Sprite atlases are either a description "<path>.atlas.json" or "<path>.json" ({"texture": "file.png",
// "sprites": [{"name": "0", "x": 0, "y": 0, "width": 64, "height": 64}]}, rectangles from the
// texture's top-left corner, optional "pivotX"/"pivotY" and nine-slice "border" {"left", "top",
// "right", "bottom"}; "image", "w" and "h" are read too, as the asset generator writes them) or a
// folder "<path>/" whose images each become one sprite named by the file's name without extension.
class Resources {
public:
    explicit Resources(std::filesystem::path assetsFolder, Decoders decoders = Decoders::Headless());

    const std::filesystem::path& AssetsFolderPath() const { return folder_; }
    // Backends plug in their decoders; media loaded before stay cached as they are.
    void SetDecoders(Decoders decoders) { decoders_ = std::move(decoders); }

    std::optional<std::string> LoadText(std::string_view path);
    std::shared_ptr<const Texture> LoadTexture(std::string_view path);
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    std::shared_ptr<const SpriteAtlas> LoadSpriteAtlas(std::string_view path);
    std::shared_ptr<const Font> LoadFont(std::string_view path);
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);

    // Decodes a picture over several calls (the first reads the file, each later one about `pixels`
    // pixels), into the cache the loads
    // above read: the image at `path`, or (`atlas`) the one an atlas description names. True once
    // it is there, or cannot be (missing, unreadable: warned as a load would). Without a band
    // decoder, or for a picture it cannot read in bands, the first call decodes it whole.
    bool DecodeSome(std::string_view path, bool atlas, long pixels);

    // Forgets cached media (not the warnings already given).
    void Clear();

    // The process-wide library in AssetsFolder::Path(), made on first use.
    static Resources& Shared();
    static void ResetShared();

private:
    enum class Kind { Text, Texture, Sprite, Atlas, Font, Audio };

    std::optional<std::filesystem::path> Find(std::string_view path, const std::vector<std::string>& extensions,
                                              Kind kind) const;
    std::optional<AssetFile> Read(std::string_view path, const std::vector<std::string>& extensions, Kind kind);
    void WarnOnce(Kind kind, std::string_view path, std::string_view why);
    void WarnNotFound(Kind kind, std::string_view path);
    std::shared_ptr<const Texture> DecodeTexture(const AssetFile& file, Kind kind);
    std::shared_ptr<const SpriteAtlas> AtlasFromDescription(const AssetFile& description, std::string_view path);
    std::shared_ptr<const SpriteAtlas> AtlasFromFolder(const std::filesystem::path& dir, std::string_view path);
    std::optional<AssetFile> AtlasTextureFile(const AssetFile& description, std::string_view path,
                                              const std::string* textureName);

    std::filesystem::path folder_;
    Decoders decoders_;
    std::map<std::string, std::shared_ptr<const Texture>> textures_;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<const SpriteAtlas>> atlases_;
    std::map<std::string, std::shared_ptr<const Font>> fonts_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::set<std::string> warned_;
    struct Pending {
        std::string key;  // the texture cache's
        std::unique_ptr<TextureBands> bands;
    };
    std::map<std::string, Pending> pending_;
};

}  // namespace engine
