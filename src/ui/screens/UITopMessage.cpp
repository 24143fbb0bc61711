/*
 * Shows a short text on one reused panel, which grows for 0.5 s, holds for 1 s, fades for 0.5 s
 * and is then switched off.
 */
#include "ui/screens/UITopMessage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

void UITopMessage::ShowMessage(const std::string& text) {
    Transform* panel = message.get();
    if (panel == nullptr) return;
    // The previous message's sequence, tagged with the panel as its id, would otherwise fade and
    // hide the new text.
    Tweens::Kill(panel);
    transform().SetAsLastSibling();
    if (auto* label = panel->gameObject().GetComponentInChildren<Text>(true)) label->SetText(text);
    auto* group = panel->gameObject().GetComponent<CanvasGroup>();
    if (group == nullptr) group = &panel->gameObject().AddComponent<CanvasGroup>();
    panel->SetLocalScale({0.5f, 0.5f, 0.5f});
    // An earlier message's fade leaves the alpha at 0 or part way there.
    group->SetAlpha(1);
    panel->gameObject().SetActive(true);

    Handle<GameObject> panelObject(&panel->gameObject());
    Tweens::Sequence(*panel)
        .Append(Tweens::Scale(*panel, 1.0f, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(1.0f)
        .Append(Tweens::Fade(*group, 0.0f, 0.5f))
        .AppendCallback([panelObject] {
            if (GameObject* go = panelObject.get()) go->SetActive(false);
        })
        .SetId(panel);
}
