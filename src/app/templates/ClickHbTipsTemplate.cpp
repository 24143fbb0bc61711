/*
 * Builds the note window as a popup frame with a picture, a text and one button, and puts the
 * window component and its logic component on the frame's root. A press on the button goes through
 * a handle to the window's OnClickClose.
 */
#include "app/templates/ClickHbTipsTemplate.h"

#include "app/templates/UiKit.h"
#include "economy/topbar/ClickHbTipsLogic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/economy/UIClickHbTips.h"

using namespace engine;

namespace templates {

GameObject* ClickHbTipsTemplate::Make(Transform* parent) {
    UiKit::Popup frame = UiKit::PopupFrame("UIClickHbTips", parent, {580, 560}, "温馨提示");
    auto& window = frame.root->AddComponent<UIClickHbTips>();
    frame.root->AddComponent<NxaNative::RedPacket::ClickHbTipsLogic>();
    Handle<UIClickHbTips> w(&window);
    Transform* panel = &frame.panel->transform();
    GameObject* glow = UiKit::Node("glow", panel, {0, 112}, {220, 220});
    UiKit::Picture(glow, "glow_rays").SetRaycastTarget(false);
    GameObject* icon = UiKit::Node("icon", panel, {0, 112}, {120, 120});
    UiKit::Picture(icon, "icon_redpacket").SetRaycastTarget(false);
    GameObject* text = UiKit::Node("text", panel, {0, -10}, {500, 110});
    UiKit::Label(text, "手速太快啦！\n休息一会儿，红包马上回来", "body", UiKit::Colour("brown")).SetLineSpacing(1.2f);
    Button& ok = UiKit::TextButton("ok", panel, {0, -170}, {340, 110}, "gold", "我知道了", {});
    Handle<Transform> okTransform(&ok.transform());
    // Added after the button is made, instead of being passed to TextButton, because the handler
    // hands the button's own transform to OnClickClose.
    ok.onClick().AddListener([w, okTransform] {
        if (w) w->OnClickClose(okTransform.get());
    });
    return frame.root;
}

}  // namespace templates
