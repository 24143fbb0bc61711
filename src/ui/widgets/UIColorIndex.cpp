/*
 * Clamps a requested index into the colour list and passes the chosen colour to one kind of
 * target: graphics, shadows or listeners. The index is stored last, so a listener reading index()
 * during colorEvent still gets the previous one.
 */
#include "ui/widgets/UIColorIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"

using namespace engine;

int UIColorIndex::Clamp(int index) const {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <=
    // high. With three colours, 7 becomes 2 and -1 becomes 0.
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
                if (forEachChild) {
                    for (Shadow* sh : gameObject().GetComponentsInChildren<Shadow>(true)) sh->SetEffectColor(c);
                } else if (auto* sh = GetComponent<Shadow>()) {
                    sh->SetEffectColor(c);
                }
                break;
            case TYPE::Event:
                // Set before the event, so listeners can read curColor as well as the argument.
                curColor = c;
                colorEvent.Invoke(c);
                break;
        }
    }
    _index = index;
}
