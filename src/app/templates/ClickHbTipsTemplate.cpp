/*
 * Builds the rapid-tap notice as a popup with a red packet icon, two lines of text and one button
 * that closes it. The window component and its logic component sit on the same root object, and
 * the button reaches the window through a handle.
 */
#include "app/templates/ClickHbTipsTemplate.h"

#include "app/templates/ThemeKit.h"
#include "economy/topbar/ClickHbTipsLogic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/economy/UIClickHbTips.h"

using namespace engine;

namespace templates {

GameObject* ClickHbTipsTemplate::Make(Transform* parent) {
    ThemeKit::Popup frame = ThemeKit::PopupFrame("UIClickHbTips", parent, {580, 560}, "温馨提示");
    auto& window = frame.root->AddComponent<UIClickHbTips>();
    frame.root->AddComponent<NxaNative::RedPacket::ClickHbTipsLogic>();
    Handle<UIClickHbTips> w(&window);
    Transform* panel = &frame.panel->transform();
    // Made before the icon at the same centre, so the rays lie behind it.
    GameObject* glow = ThemeKit::Node("glow", panel, {0, 112}, {220, 220});
    ThemeKit::Picture(glow, "glow_rays").SetRaycastTarget(false);
    GameObject* icon = ThemeKit::Node("icon", panel, {0, 112}, {120, 120});
    ThemeKit::Picture(icon, "icon_redpacket").SetRaycastTarget(false);
    GameObject* text = ThemeKit::Node("text", panel, {0, -10}, {500, 110});
    ThemeKit::Label(text, "手速太快啦！\n休息一会儿，红包马上回来", "body", ThemeKit::Colour("brown"))
        .SetLineSpacing(1.2f);
    // No callback is passed here because the close call needs the button's own transform, which
    // exists only once the button is made.
    Button& ok = ThemeKit::TextButton("ok", panel, {0, -170}, {340, 110}, "gold", "我知道了", {});
    Handle<Transform> okTransform(&ok.transform());
    ok.onClick().AddListener([w, okTransform] {
        if (w) w->OnClickClose(okTransform.get());
    });
    return frame.root;
}

}  // namespace templates
