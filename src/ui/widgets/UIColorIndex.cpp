#include "ui/widgets/UIColorIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"

using namespace engine;

int UIColorIndex::Clamp(int index) const {
    return std::clamp(index, 0, std::max(0, static_cast<int>(colors.size()) - 1));
}

Color UIColorIndex::GetColor(int index) const {
    return colors.empty() ? Color::white() : colors[static_cast<size_t>(Clamp(index))];
}

void UIColorIndex::SetIndex(int index) {
    index = Clamp(index);
    if (!colors.empty()) {
        const Color c = colors[static_cast<size_t>(index)];
        switch (type) {
            case TYPE::UIElement:
                if (forEachChild) {
                    for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>(true)) g->SetColor(c);
                } else if (auto* g = GetComponent<Graphic>()) {
                    g->SetColor(c);
                }
                break;
            case TYPE::Shadow:
                // The UI toolkit has no shadow effect yet; templates use a second graphic instead.
                Log::Warning("UIColorIndex on '{}': shadow colours are not supported", name());
                break;
            case TYPE::Event:
                curColor = c;
                colorEvent.Invoke(c);
                break;
        }
    }
    _index = index;
}
