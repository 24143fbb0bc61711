#include "engine/ui/RawImage.h"

#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UIMesh RawImage::BuildMesh() const {
    const RectTransform* r = rectTransform();
    if (!r) return {};
    // Mesh texture coordinates count rows from the top.
    const ImageGeometry::UvRect uv{uvRect_.xMin(), 1 - uvRect_.yMin(), uvRect_.xMax(), 1 - uvRect_.yMax()};
    return ImageGeometry::Simple(r->rect(), uv);
}

}  // namespace engine
