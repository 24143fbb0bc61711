/*
 * Builds the red packet window and connects its two inputs, the round open button and the close
 * cross, to UIGetRedpacket. The window component receives the name and hint texts, while the logic
 * component on the same root receives the cross object, which starts switched off. Both click
 * callbacks go through a handle that is tested first.
 */
#include "app/templates/GetRedpacketTemplate.h"

#include "app/templates/EconomyKit.h"
#include "app/templates/UiKit.h"
#include "economy/windows/GetRedpacketLogic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/economy/UIGetRedpacket.h"

using namespace engine;
using NxaNative::RedPacket::GetRedpacketLogic;
using NxaNative::RedPacket::UIGetRedpacket;

namespace templates {

GameObject* GetRedpacketTemplate::Make(Transform* parent) {
    GameObject* root = UiKit::Stretch("UIGetRedpacket", parent);
    Image& backdrop = UiKit::Backdrop(root);
    auto& window = root->AddComponent<UIGetRedpacket>();
    auto& rules = root->AddComponent<GetRedpacketLogic>();
    Handle<UIGetRedpacket> w(&window);

    GameObject* content = UiKit::Node("content", &root->transform(), {0, 30}, {440, 580});
    Transform* c = &content->transform();
    // At 760 units the glow is larger than the 440 x 580 content, so it ignores raycasts;
    // otherwise it could take touches well outside the packet.
    GameObject* glow = UiKit::Node("glow", c, {0, 60}, {760, 760});
    UiKit::Picture(glow, "glow_rays").SetRaycastTarget(false);
    GameObject* packet = UiKit::Stretch("packet", c);
    UiKit::Picture(packet, "redpacket_big");

    GameObject* name = UiKit::Node("name", c, {0, 200}, {380, 60});
    window.redpacketNameText = &UiKit::Label(name, "", "heading", UiKit::Colour("goldLight"));
    GameObject* line = UiKit::Node("line", c, {0, 140}, {380, 44});
    UiKit::Label(line, "恭喜发财，大吉大利", "body", UiKit::Colour("cream"));

    GameObject* open = UiKit::Node("open", c, {0, -40}, {190, 190});
    UiKit::Picture(open, "button_open");
    // Only this node carries the open action; the packet picture behind it has no button.
    open->AddComponent<Button>().onClick().AddListener([w] {
        if (w) w->OnClickOpenHB();
    });
    GameObject* glyph = UiKit::Node("label", &open->transform(), {0, 2}, {150, 150});
    UiKit::Label(glyph, "開", "title", UiKit::Colour("brown")).SetFontSize(84);
    GameObject* hint = UiKit::Node("hint", c, {0, -190}, {380, 44});
    window.openHintText = &UiKit::Label(hint, "", "body", UiKit::Colour("goldLight"));

    // Content's top right corner is at {220, 290}, so the cross is centred 14 units in and 10 down
    // from it.
    Button& cross = EconomyKit::CloseCross(c, {206, 280}, [w] {
        if (w) w->OnClickX();
    });
    // Hidden until something activates the object through Xobj, so the packet first appears with
    // opening as the one choice on its face.
    cross.gameObject().SetActive(false);
    rules.Xobj = &cross.gameObject();

    UiKit::WindowPop(root, &backdrop, content, 0.4f);
    return root;
}

}  // namespace templates
