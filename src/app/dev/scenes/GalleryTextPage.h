#pragma once
// The gallery page of the typewriter, the fly-to burst and the paging, tab and list widgets.
namespace engine {
class Transform;
}

namespace app {

class GalleryTextPage {
public:
    static void Build(engine::Transform* strip);
};

}  // namespace app
