/*
 * Looks a sprite up by name, falling back to defaultSprite and then to no sprite. The index, name
 * and random setters go through ShowFrame and then record the name asked for, which can differ
 * from the sprite shown.
 */
#include "ui/widgets/UIAtlasFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/random/PlatformRandom.h"

using namespace engine;

std::string UIAtlasFrame::ShowFrame(const std::string& name) {
    auto* image = GetComponent<Image>();
    std::shared_ptr<const Sprite> found = atlas ? atlas->GetSprite(name) : nullptr;
    if (found) {
        if (image) {
            image->SetSprite(found);
            if (afterAwake) image->SetNativeSize();
        }
        return found->name;
    }
    if (defaultSprite) {
        if (image) image->SetSprite(defaultSprite);
        _index = 0;
        return defaultSprite->name;
    }
    if (image) image->SetSprite(nullptr);
    return "";
}

void UIAtlasFrame::SetIndex(int index) {
    index = std::clamp(index, 0, indexMax);
    std::string name;
    // Every '*' becomes the whole number: "coin_*" with 12 gives "coin_12".
    for (char c : atlasNameTemplate) name += c == '*' ? std::to_string(index) : std::string(1, c);
    ShowFrame(name);
    _frameName = name;
    // Stored after ShowFrame, which resets _index to 0 when it falls back to the default sprite.
    _index = index;
}

void UIAtlasFrame::SetFrameName(const std::string& name) {
    ShowFrame(name);
    _frameName = name;
}

void UIAtlasFrame::SetRandomIndex(int min, int max) { SetIndex(NxaUtils::PlatformRandom::Range(min, max)); }

void UIAtlasFrame::SetRandomFrameName() {
    if (!atlas || atlas->spriteCount() == 0) return;
    const auto& all = atlas->GetSprites();
    // The upper bound is excluded, so the sprite count never becomes an index.
    std::string name = all[static_cast<size_t>(NxaUtils::PlatformRandom::Range(0, atlas->spriteCount()))]->name;
    // Cuts the 7 characters of "(Clone)" so the atlas is asked for the plain name.
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    SetFrameName(name);
}
