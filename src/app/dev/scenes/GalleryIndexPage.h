#pragma once
// The gallery page of the index, switch, frame and grey-out widgets.
namespace engine {
class Transform;
}

namespace app {

class GalleryIndexPage {
public:
    static void Build(engine::Transform* strip);
};

}  // namespace app
