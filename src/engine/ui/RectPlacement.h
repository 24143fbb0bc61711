#pragma once
// Hand-built screens (the developer scenes, benches) place children by centre and size, the way
// their layouts are drawn on paper.
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;
class Transform;

// A new child placed by its centre in the parent's units, from the parent's lower-left corner.
RectTransform* PlaceRect(const std::string& name, Transform* parent, Vector2 centre, Vector2 size);
// A new child centred on the parent, moved by offset.
RectTransform* CentreRect(const std::string& name, Transform* parent, Vector2 offset, Vector2 size);

}  // namespace engine
