#pragma once
// Text standing in the world in its object's x-y plane: the label picture at 100 pixels to a world
// unit times characterSize, placed by `anchor`. Rich text as UI labels take it. Unlit.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/media/Texture.h"
#include "engine/ui/Text.h"

namespace engine {

class TextMesh : public Copyable<TextMesh> {
public:
    std::string text;
    int fontSize = 32;
    float characterSize = 1.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    int sortingOrder = 0;

    // The picture for the current text and size, made again only when they change.
    const std::shared_ptr<const Texture>& Picture() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable std::string shownText_;
    mutable int shownSize_ = -1;
    mutable std::shared_ptr<const Texture> picture_;
};

}  // namespace engine
