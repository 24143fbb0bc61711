/*
 * Both helpers create a child whose two anchors coincide, so sizeDelta is its full size whatever
 * the parent's; they differ in the anchor point the position counts from.
 */
#include "engine/ui/RectPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* PlaceRect(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    RectTransform* r = RectTransform::Of(&GameObject::Create<RectTransform>(name, parent)->transform());
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(centre);
    return r;
}

RectTransform* CentreRect(const std::string& name, Transform* parent, Vector2 offset, Vector2 size) {
    RectTransform* r = RectTransform::Of(&GameObject::Create<RectTransform>(name, parent)->transform());
    // In a 200 by 100 parent, offset (10, 0) puts the centre at (110, 50) from the lower-left.
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(offset);
    return r;
}

}  // namespace engine
