/*
 * Builds the end-of-level window with both outcomes in it, a "failed" and a "winner" panel stacked
 * in one content node, and a UISwitchChild to choose between them. One loop makes both panels from
 * a small table and branches where the pictures, text and buttons differ. The window doesn't use
 * the shared popup frame, so the backdrop and the pop animation are set up here by hand.
 */
#include "app/templates/ResultTemplate.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/UIGameResult.h"
#include "ui/widgets/UISwitchChild.h"

using namespace engine;

namespace templates {

GameObject* ResultTemplate::Make(Transform* parent) {
    GameObject* root = ThemeKit::Stretch("UIGameResult", parent);
    // Made before the content so that the dark layer lies behind the panels.
    Image& backdrop = ThemeKit::Backdrop(root);
    GameObject* content = ThemeKit::Node("content", &root->transform(), {0, 0}, {620, 720});
    auto& window = root->AddComponent<UIGameResult>();
    Handle<UIGameResult> w(&window);
    // Turns a word into a button callback that holds the window's handle. The word is kept as a
    // pointer, so it must be a literal.
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };

    struct PanelText {
        const char* name;
        const char* sprite;
        const char* title;
        const char* line;
    };
    // The row order is the child order under the content node: failed is 0, winner is 1. Keep it
    // in step with whatever selects a child by index.
    const PanelText texts[] = {{"failed", "panel", "时间到了", "差一点就成功了，再试一次吧！"},
                               {"winner", "panel_red", "恭喜过关", "太棒了，继续挑战下一关！"}};
    for (const PanelText& t : texts) {
        GameObject* panel = ThemeKit::Stretch(t.name, &content->transform());
        ThemeKit::Picture(panel, t.sprite);
        GameObject* ribbon = ThemeKit::Anchored("ribbon", &panel->transform(), {0.5f, 1}, {0, -6}, {500, 112});
        ThemeKit::Picture(ribbon, "ribbon").SetRaycastTarget(false);
        GameObject* caption = ThemeKit::Stretch("title", &ribbon->transform());
        caption->GetComponent<RectTransform>()->SetAnchoredPosition({0, 8});
        ThemeKit::Label(caption, t.title, "heading", ThemeKit::Colour("textOnRed"));
        // Compared as a std::string because == on two char pointers would compare addresses and
        // not text.
        const bool won = std::string(t.name) == "winner";
        if (won) {
            // Three stars in a glow, the middle one raised and larger.
            GameObject* glow = ThemeKit::Node("glow", &panel->transform(), {0, 110}, {460, 300});
            ThemeKit::Picture(glow, "particle_glow", ThemeKit::Colour("goldLight")).SetRaycastTarget(false);
            struct Star {
                float x, y, size;
            };
            // The large star comes last so that it lies on top where they meet: it spans -95 to
            // 95, and the side stars begin 80 from the centre.
            for (const Star& st : {Star{-150, 90, 140}, Star{150, 90, 140}, Star{0, 125, 190}}) {
                GameObject* star = ThemeKit::Node("star", &panel->transform(), {st.x, st.y}, {st.size, st.size});
                ThemeKit::Picture(star, "icon_star").SetRaycastTarget(false);
            }
        } else {
            GameObject* icon = ThemeKit::Node("icon", &panel->transform(), {0, 110}, {180, 180});
            ThemeKit::Picture(icon, "icon_replay").SetRaycastTarget(false);
        }
        // The failed text sits 30 higher because two buttons follow it: the upper one reaches -98,
        // while the single winner button stops at -145.
        GameObject* line = ThemeKit::Node("text", &panel->transform(), {0, won ? -50.0f : -20.0f}, {520, 80});
        ThemeKit::Label(line, t.line, "body", won ? ThemeKit::Colour("textOnRed") : ThemeKit::Colour("text"));
        if (won) {
            ThemeKit::TextButton("next", &panel->transform(), {0, -200}, {400, 110}, "gold", "下一关", press("next"));
        } else {
            ThemeKit::TextButton("replay", &panel->transform(), {0, -150}, {400, 104}, "green", "重新开始",
                                 press("replay"));
            ThemeKit::TextButton("home", &panel->transform(), {0, -270}, {400, 104}, "red", "返回首页", press("home"));
        }
    }
    // Added once both panels exist, to a node that has no other children, so a switch can only
    // land on one of the two.
    auto& panels = content->AddComponent<UISwitchChild>();
    window.switchChild = &panels;

    auto& pop = root->AddComponent<UIPopAnimate>();
    pop.darkImage = &backdrop;
    // Only the content is given as the moving part; the backdrop is passed separately as the dark
    // image and is not inside it.
    pop.content = content;
    pop.isAutoEndAnimate = false;
    pop.isFadeOutDisable = true;
    pop.animatePopIn = UIPopAnimate::ANIMATE_STATE::SPREAD;
    // OutBack runs slightly past its end value and then settles, which gives the panel a small
    // bounce as it opens.
    pop.easePopIn = Ease::OutBack;
    pop.easeValuePopIn = 0.05f;
    pop.speedPopIn = 0.4f;
    pop.speedPopOut = 0.25f;
    return root;
}

}  // namespace templates
