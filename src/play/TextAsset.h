#pragma once

#include <string>

// A text resource as a scene hands it to a component: the asset's name and its contents.
struct TextAsset {
    std::string name;
    std::string text;
};
