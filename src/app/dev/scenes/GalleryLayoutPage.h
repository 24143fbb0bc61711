#pragma once
// The gallery page of the layout, screen-fit and counter widgets.
namespace engine {
class Transform;
}
class UISafeArea;

namespace app {

class GalleryLayoutPage {
public:
    // `safeArea` is the panel the gallery sits in.
    static void Build(engine::Transform* strip, const UISafeArea* safeArea);
};

}  // namespace app
