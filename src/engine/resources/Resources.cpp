/*
 * Turns the game's resource paths into files under the assets folder and those files into text,
 * textures, sprites, atlases, fonts and clips. Find resolves a path, Read loads the bytes and the
 * decoders make the media, which the caches then share between callers. Textures are cached by
 * file on disk, the other kinds by requested path. DecodeSome fills the same texture cache in
 * small pieces ahead of time, so a later load finds its picture decoded. Problems are logged once
 * for each kind and path, and the load returns nothing.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/store/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Find tries each list in order, so when both "a.txt" and "a.csv" exist, "a" means "a.txt".
const std::vector<std::string> kTextExtensions{".txt", ".csv", ".tsv", ".json", ".bytes"};
const std::vector<std::string> kImageExtensions{".png", ".jpg", ".jpeg", ".bmp", ".tga", ".webp"};
const std::vector<std::string> kFontExtensions{".ttf", ".otf", ".ttc"};
const std::vector<std::string> kAudioExtensions{".wav", ".ogg", ".mp3", ".flac"};
// The longer ending comes first, so "ui.atlas.json" wins over "ui.json".
const std::vector<std::string> kAtlasExtensions{".atlas.json", ".json"};

struct AtlasBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    template <class V>
    void Members(V& v) {
        v("left", left);
        v("top", top);
        v("right", right);
        v("bottom", bottom);
    }
};

// Sizes as "width"/"height" or, as the asset generator writes them, "w"/"h".
struct AtlasEntry {
    // An entry without a name is skipped by AtlasFromDescription.
    std::string name;
    float x = 0, y = 0, width = 0, height = 0, w = 0, h = 0;
    // The middle of the sprite, unless the description says otherwise.
    float pivotX = 0.5f, pivotY = 0.5f;
    AtlasBorder border;
    template <class V>
    void Members(V& v) {
        v("name", name);
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
        v("w", w);
        v("h", h);
        v("pivotX", pivotX);
        v("pivotY", pivotY);
        v("border", border);
    }
};

// The texture file as "texture" or "image".
struct AtlasDescription {
    // When both are given, this one is used.
    std::string texture;
    std::string image;
    std::vector<AtlasEntry> sprites;
    template <class V>
    void Members(V& v) {
        v("texture", texture);
        v("image", image);
        v("sprites", sprites);
    }
};

// The names are indexed by the value of Resources::Kind, so a new kind needs its name at the same
// position; the index is not checked.
const char* KindName(int kind) {
    static constexpr const char* kNames[] = {"text", "texture", "sprite", "sprite atlas", "font", "audio clip"};
    return kNames[kind];
}

// Paths stay inside the assets folder: relative, without "..", without NUL.
bool IsSafe(std::string_view path) {
    // A NUL would end the path early once it reaches the system as a C string, so the file opened
    // would not be the one checked.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    for (const auto& part : fs::path(path)) {
        // Only a whole part counts: "a/../b" is refused, "a..b" is allowed.
        if (part == "..") return false;
    }
    return true;
}

bool IsImage(const fs::path& file) {
    // Lower-cased first, so "1.PNG" in an atlas folder counts as an image.
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(kImageExtensions.begin(), kImageExtensions.end(), ext) != kImageExtensions.end();
}

// "2" before "10"; names that are not numbers after all numbers, alphabetically.
bool NaturalLess(const std::string& a, const std::string& b) {
    long long na = 0, nb = 0;
    // A name is a number only when from_chars consumes all of it: "12" is one, "12b" and an empty
    // name are not.
    const bool numA = std::from_chars(a.data(), a.data() + a.size(), na).ptr == a.data() + a.size() && !a.empty();
    const bool numB = std::from_chars(b.data(), b.data() + b.size(), nb).ptr == b.data() + b.size() && !b.empty();
    if (numA && numB) return na < nb;
    if (numA != numB) return numA;
    return a < b;
}

}  // namespace

Resources::Resources(std::filesystem::path assetsFolder, Decoders decoders)
    : folder_(std::move(assetsFolder)), decoders_(std::move(decoders)) {}

void Resources::WarnOnce(Kind kind, std::string_view path, std::string_view why) {
    // The key leaves out the reason, so after one warning about a path a different problem with it
    // stays silent for the same kind. Clear does not forget these keys.
    const std::string key = std::to_string(static_cast<int>(kind)) + ":" + std::string(path);
    if (!warned_.insert(key).second) return;
    Log::Warning("Resource \"{}\" ({}) {}", path, KindName(static_cast<int>(kind)), why);
}

void Resources::WarnNotFound(Kind kind, std::string_view path) {
    if (!IsSafe(path))
        WarnOnce(kind, path, "refused: resource paths are relative and stay inside the assets folder");
    else
        WarnOnce(kind, path, "not found in " + folder_.string());
}

std::optional<fs::path> Resources::Find(std::string_view path, const std::vector<std::string>& extensions, Kind) const {
    // Checked before joining, because joining an absolute path would drop folder_ altogether.
    if (!IsSafe(path)) return std::nullopt;
    std::error_code ec;
    const fs::path exact = folder_ / fs::path(path);
    // A path that names an existing file by its full name is taken as it is. One without an
    // extension always goes through the list.
    if (exact.has_extension() && fs::is_regular_file(exact, ec)) return exact;
    for (const auto& ext : extensions) {
        fs::path candidate = exact;
        // Appended, not replaced, so "icon.v2" becomes "icon.v2.png" and keeps its ".v2".
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<AssetFile> Resources::Read(std::string_view path, const std::vector<std::string>& extensions, Kind kind) {
    const auto file = Find(path, extensions, kind);
    if (!file) {
        WarnNotFound(kind, path);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        WarnOnce(kind, path, "cannot be read");
        return std::nullopt;
    }
    // One read of the whole file: a byte at a time cost 3 ms a megabyte (the music is 3.4 MB).
    std::string bytes;
    // The size is found by seeking to the end; a stream that cannot seek gives -1 and takes the
    // slower branch below, as an empty file does.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0 && in) {
        bytes.resize(static_cast<size_t>(size));
        in.read(bytes.data(), size);
        // Cut to what was really read, in case the file became shorter after it was measured.
        bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    } else {
        // A failed seek leaves the stream in an error state, in which nothing could be read.
        in.clear();
        in.seekg(0, std::ios::beg);
        bytes.assign(std::istreambuf_iterator<char>(in), {});  // a size the stream cannot tell
    }
    return AssetFile{std::string(path), *file, std::move(bytes)};
}

// Text is not cached: each call reads the file again.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Read(path, kTextExtensions, Kind::Text);
    if (!file) return std::nullopt;
    return std::move(file->bytes);
}

std::shared_ptr<const Texture> Resources::DecodeTexture(const AssetFile& file, Kind kind) {
    // Keyed by the file and not the request, so "ui/a", "ui/a.png" and an atlas that uses the
    // picture share one texture.
    const std::string key = file.file.string();
    // A hit may be null, the mark of an earlier failure; that was warned about at the time.
    if (const auto it = textures_.find(key); it != textures_.end()) return it->second;
    std::shared_ptr<Texture> texture = decoders_.texture ? decoders_.texture(file) : nullptr;
    if (!texture) {
        WarnOnce(kind, file.path, "cannot be decoded as an image");
        // Remembered: a broken picture is not decoded again on every lookup.
        textures_[key] = nullptr;
        return nullptr;
    }
    if (texture->name.empty()) texture->name = file.file.stem().string();
    textures_[key] = texture;
    return texture;
}

std::shared_ptr<const Texture> Resources::LoadTexture(std::string_view path) {
    const auto file = Read(path, kImageExtensions, Kind::Texture);
    return file ? DecodeTexture(*file, Kind::Texture) : nullptr;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    const std::string key(path);
    if (const auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    // A missing file is not remembered, so one added later is found. A picture that cannot be
    // decoded is remembered as null until Clear.
    const auto file = Read(path, kImageExtensions, Kind::Sprite);
    if (!file) return nullptr;
    auto texture = DecodeTexture(*file, Kind::Sprite);
    if (!texture) {
        sprites_[key] = nullptr;
        return nullptr;
    }
    std::shared_ptr<const Sprite> sprite = Sprite::Whole(texture, file->file.stem().string());
    sprites_[key] = sprite;
    return sprite;
}

std::shared_ptr<const SpriteAtlas> Resources::LoadSpriteAtlas(std::string_view path) {
    const std::string key(path);
    if (const auto it = atlases_.find(key); it != atlases_.end()) return it->second;
    std::shared_ptr<const SpriteAtlas> atlas;
    std::error_code ec;
    // Find comes before Read because Read warns about a missing file, and a path without a
    // description may still be a folder of images. If both exist, the description wins.
    if (Find(path, kAtlasExtensions, Kind::Atlas)) {
        if (auto file = Read(path, kAtlasExtensions, Kind::Atlas)) atlas = AtlasFromDescription(*file, path);
    } else if (IsSafe(path) && fs::is_directory(folder_ / fs::path(path), ec)) {
        atlas = AtlasFromFolder(folder_ / fs::path(path), path);
    } else {
        WarnNotFound(Kind::Atlas, path);
    }
    // A failed atlas is remembered too: asked for again, it is not read and decoded again.
    atlases_[key] = atlas;
    return atlas;
}

std::shared_ptr<const SpriteAtlas> Resources::AtlasFromDescription(const AssetFile& description,
                                                                   std::string_view path) {
    AtlasDescription parsed;
    if (!Json::FromJsonOverwrite(description.bytes, parsed, description.file.string())) {
        WarnOnce(Kind::Atlas, path, "has an unreadable description");
        return nullptr;
    }
    // The texture is named relative to the description's folder.
    const std::string& textureName = parsed.texture.empty() ? parsed.image : parsed.texture;
    // The name is passed along so that the description is not parsed a second time.
    const auto textureFile = AtlasTextureFile(description, path, &textureName);
    const auto texture = textureFile ? DecodeTexture(*textureFile, Kind::Texture) : nullptr;
    if (!texture) {
        WarnOnce(Kind::Atlas, path, "has no usable texture");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(fs::path(path).filename().string());
    const Rect bounds{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    for (const auto& entry : parsed.sprites) {
        // With only "w": 32 given, width stays 0 and 32 is used.
        const Rect rect{entry.x, entry.y, entry.width > 0 ? entry.width : entry.w,
                        entry.height > 0 ? entry.height : entry.h};
        // A sprite may touch the edge: x 96 with width 32 fits a texture 128 wide, x 97 does not.
        // One bad entry costs only itself, not the atlas.
        if (entry.name.empty() || rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
            rect.xMax() > bounds.xMax() || rect.yMax() > bounds.yMax()) {
            Log::Warning("Sprite atlas \"{}\": sprite \"{}\" lies outside its texture or has no size; skipped", path,
                         entry.name);
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry.name;
        sprite->texture = texture;
        sprite->rect = rect;
        sprite->pivotX = entry.pivotX;
        sprite->pivotY = entry.pivotY;
        const AtlasBorder& b = entry.border;
        // Left and right together must fit the width: 10 and 10 on a sprite 16 wide do not. The
        // sprite is still added, with its borders at their defaults.
        if (b.left >= 0 && b.right >= 0 && b.top >= 0 && b.bottom >= 0 && b.left + b.right <= rect.width &&
            b.top + b.bottom <= rect.height) {
            sprite->borderLeft = b.left;
            sprite->borderRight = b.right;
            sprite->borderTop = b.top;
            sprite->borderBottom = b.bottom;
        } else {
            Log::Warning("Sprite atlas \"{}\": sprite \"{}\" has a border larger than itself; drawn without", path,
                         entry.name);
        }
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

std::optional<AssetFile> Resources::AtlasTextureFile(const AssetFile& description, std::string_view path,
                                                     const std::string* textureName) {
    std::string named;
    // DecodeSome passes null, as it holds only the unparsed description; AtlasFromDescription has
    // parsed it and passes the name.
    if (!textureName) {
        AtlasDescription parsed;
        if (!Json::FromJsonOverwrite(description.bytes, parsed, description.file.string())) {
            WarnOnce(Kind::Atlas, path, "has an unreadable description");
            return std::nullopt;
        }
        named = parsed.texture.empty() ? parsed.image : parsed.texture;
        // `named` is declared outside this block, so the pointer stays valid below.
        textureName = &named;
    }
    // For ui/icons.json and "icons.png" this gives "ui/icons.png". Going back to a path under the
    // assets folder lets Read apply its checks, so a name that climbs with ".." or is absolute is
    // refused.
    const fs::path relative = fs::relative(description.file.parent_path(), folder_) / *textureName;
    return Read(relative.generic_string(), kImageExtensions, Kind::Texture);
}

// Does one piece of work on a picture and returns false while more calls are needed. True means
// there is nothing left to do, which includes failure; the matching load then gives the result.
// Unfinished pictures wait in pending_ between calls.
bool Resources::DecodeSome(std::string_view path, bool atlas, long pixels) {
    // The suffix keeps an atlas and a sprite of the same path apart.
    const std::string request = std::string(path) + (atlas ? "#atlas" : "");
    auto it = pending_.find(request);
    if (it == pending_.end()) {
        // Loaded before (a second visit to the scene): nothing to read.
        if (atlas ? atlases_.count(std::string(path)) > 0 : sprites_.count(std::string(path)) > 0) return true;
        // Find alone neither reads the file nor warns, so a texture that another request has
        // decoded costs only a lookup.
        if (!atlas)
            if (const auto found = Find(path, kImageExtensions, Kind::Texture);
                found && textures_.count(found->string()))
                return true;
        std::optional<AssetFile> file;
        if (atlas) {
            if (const auto description = Read(path, kAtlasExtensions, Kind::Atlas))
                file = AtlasTextureFile(*description, path, nullptr);
        } else {
            file = Read(path, kImageExtensions, Kind::Texture);
        }
        // Nothing to continue with, and the reason is already logged, so the caller must not ask
        // again.
        if (!file) return true;
        const std::string key = file->file.string();
        if (textures_.count(key)) return true;
        std::unique_ptr<TextureBands> bands = decoders_.textureBands ? decoders_.textureBands(*file) : nullptr;
        // Without band decoding the whole picture is decoded in this call, however small the pixel
        // budget.
        if (!bands) {
            DecodeTexture(*file, Kind::Texture);
            return true;
        }
        pending_.emplace(request, Pending{key, std::move(bands)});
        return false;  // reading the file and its header is a piece of its own
    }
    Pending& p = it->second;
    // 1000000 pixels of a picture 2048 wide make 488 rows. At least one row is read, so a tiny
    // budget still gets to the end, and a width of 0 cannot divide.
    const long rows = std::max(1L, pixels / std::max(1, p.bands->Width()));
    // The cap keeps the row count within int. A failed read leaves here as well, together with a
    // finished one, and drops the pending entry.
    if (p.bands->Read(static_cast<int>(std::min<long>(rows, 1 << 20))) && !p.bands->Done()) return false;
    std::shared_ptr<Texture> texture = p.bands->Take();
    // Copied, because erasing the entry destroys what p refers to.
    const std::string key = p.key;
    pending_.erase(it);
    // Unreadable in bands: a load reads the whole file again, and decides (and warns).
    if (texture && !textures_.count(key)) {
        // Reached only if no load decoded the same file between the pieces; otherwise that texture
        // stays, as sprites may already share it.
        if (texture->name.empty()) texture->name = fs::path(key).stem().string();
        textures_[key] = std::move(texture);
    }
    return true;
}

std::shared_ptr<const SpriteAtlas> Resources::AtlasFromFolder(const fs::path& dir, std::string_view path) {
    std::vector<fs::path> images;
    std::error_code ec;
    // With an error code a folder that cannot be opened gives no entries instead of an exception,
    // and ends in the warning below.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && IsImage(entry.path())) images.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives frames named 1, 2, 10 that order on each
    // system.
    std::sort(images.begin(), images.end(),
              [](const fs::path& a, const fs::path& b) { return NaturalLess(a.stem().string(), b.stem().string()); });
    auto atlas = std::make_shared<SpriteAtlas>(fs::path(path).filename().string());
    for (const auto& image : images) {
        const std::string relative = (fs::path(path) / image.filename()).generic_string();
        // The file name already has its extension, so no endings need to be tried.
        const auto file = Read(relative, {}, Kind::Texture);
        const auto texture = file ? DecodeTexture(*file, Kind::Texture) : nullptr;
        // A broken image is left out, and the others still make an atlas.
        if (texture) atlas->Add(Sprite::Whole(texture, image.stem().string()));
    }
    if (atlas->spriteCount() == 0) {
        WarnOnce(Kind::Atlas, path, "is a folder without usable images");
        return nullptr;
    }
    return atlas;
}

std::shared_ptr<const Font> Resources::LoadFont(std::string_view path) {
    const std::string key(path);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const auto file = Read(path, kFontExtensions, Kind::Font);
    if (!file) return nullptr;
    std::shared_ptr<const Font> font = decoders_.font ? decoders_.font(*file) : nullptr;
    // Font failures are not cached: the next request reads the file again, though the warning
    // appears once.
    if (!font) {
        WarnOnce(Kind::Font, path, "cannot be decoded as a font");
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view path) {
    const std::string key(path);
    // Works as for fonts: only a decoded clip is kept, so a missing or broken one is tried again
    // at each request.
    if (const auto it = clips_.find(key); it != clips_.end()) return it->second;
    const auto file = Read(path, kAudioExtensions, Kind::Audio);
    if (!file) return nullptr;
    std::shared_ptr<const AudioClip> clip = decoders_.audio ? decoders_.audio(*file) : nullptr;
    if (!clip) {
        WarnOnce(Kind::Audio, path, "cannot be decoded as a sound");
        return nullptr;
    }
    clips_[key] = clip;
    return clip;
}

void Resources::Clear() {
    // Half-decoded pictures are dropped too. Media still held elsewhere lives on through its
    // shared pointers, while remembered failures are forgotten, so a repaired file can load.
    pending_.clear();
    textures_.clear();
    sprites_.clear();
    atlases_.clear();
    fonts_.clear();
    clips_.clear();
}

namespace {
std::mutex gSharedMutex;
std::unique_ptr<Resources> gShared;
}  // namespace

Resources& Resources::Shared() {
    std::lock_guard lock(gSharedMutex);
    // The assets folder is fixed at this first call; a later AssetsFolder::SetOverride takes
    // effect only after ResetShared.
    if (!gShared) gShared = std::make_unique<Resources>(AssetsFolder::Path());
    return *gShared;
}

void Resources::ResetShared() {
    std::lock_guard lock(gSharedMutex);
    // Destroys the instance, so references obtained from Shared before this must not be used any
    // more.
    gShared.reset();
}

}  // namespace engine
