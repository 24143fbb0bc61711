/*
 * Gives the resource paths of pictures as compile-time constants, which code can use without an
 * instance of the component.
 */
#pragma once

#include <string_view>

#include "engine/core/Component.h"

// Where the picture resources live.
class ResourcesManager : public engine::Component {
public:
    static constexpr std::string_view AtlasPicPath = "atlas/pic";
    static constexpr std::string_view PrefabPicPath = "prefabs/pic";
    static constexpr std::string_view BackgroundPath = "bg/bg";
    static constexpr std::string_view PreviewPath = "preview";
};
