#pragma once
// Text standing in the world in its object's x-y plane: the label picture at 100 pixels to a world
// unit times characterSize, placed by `anchor`, whose column also aligns the lines. Rich text as
// UI labels take it. Unlit.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/media/Font.h"
#include "engine/media/Texture.h"
#include "engine/ui/Text.h"

namespace engine {

class TextMesh : public Copyable<TextMesh> {
public:
    std::string text;
    std::shared_ptr<const Font> font;  // none: the game's text font
    int fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    float characterSize = 1.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    int sortingOrder = 0;

    // The picture for the current text and its look, made again only when they change.
    const std::shared_ptr<const Texture>& Picture() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Look {
        std::string text;
        const Font* font = nullptr;
        int fontSize = -1;
        FontStyle fontStyle = FontStyle::Normal;
        float lineSpacing = 1.0f;
        int column = 1;
        bool operator==(const Look&) const = default;
    };
    mutable Look shown_;
    mutable std::shared_ptr<const Texture> picture_;
};

}  // namespace engine
