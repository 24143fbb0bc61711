#pragma once
// The gallery page of the number and timer widgets.
namespace engine {
class Transform;
}

namespace app {

class GalleryNumbersPage {
public:
    static void Build(engine::Transform* strip);
};

}  // namespace app
