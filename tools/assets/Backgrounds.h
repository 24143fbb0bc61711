#pragma once
#include <string>
#include <vector>

#include "Canvas.h"
#include "Theme.h"

namespace assetgen {

// Board backgrounds for the 720 x 1280 canvas: soft mid-tone gradients with faint patterns,
// dark enough that the ivory tiles stand out and quiet enough not to compete with pictures.
class Backgrounds {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    struct Named {
        std::string name;
        Canvas picture;
    };
    static std::vector<Named> Build(const Theme& theme);
    // The loader's and home screen's festive red with gold rays behind the title; not one of
    // the boards' backgrounds.
    static Canvas Home(const Theme& theme);
};

}  // namespace assetgen
