#pragma once
// The gallery page of the bar widgets.
namespace engine {
class Transform;
}

namespace app {

class GalleryBarsPage {
public:
    static void Build(engine::Transform* strip);
};

}  // namespace app
