#pragma once
// The gallery page of the localisation components.
namespace engine {
class Transform;
}

namespace app {

class GalleryI18NPage {
public:
    static void Build(engine::Transform* strip);
};

}  // namespace app
