#pragma once
// Named sprites without pixels, for widgets that pick pictures by number or name.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"

namespace uitest {

inline std::shared_ptr<const engine::Sprite> NamedSprite(const std::string& name, float w = 40, float h = 60) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->rect = {0, 0, w, h};
    return s;
}

// prefix0 .. prefix(n-1).
inline std::vector<std::shared_ptr<const engine::Sprite>> NumberedSprites(const std::string& prefix, int n) {
    std::vector<std::shared_ptr<const engine::Sprite>> out;
    for (int i = 0; i < n; ++i) out.push_back(NamedSprite(prefix + std::to_string(i)));
    return out;
}

}  // namespace uitest
