/*
 * Builds the closed red packet and splits its wiring between two components on the root.
 * UIGetRedpacket receives the name and hint texts and both clicks, while GetRedpacketLogic
 * receives the close cross as an object. The texts are created empty for the window to fill.
 */
#include "app/templates/GetRedpacketTemplate.h"

#include "app/templates/EconomyKit.h"
#include "app/templates/ThemeKit.h"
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
    GameObject* root = ThemeKit::Stretch("UIGetRedpacket", parent);
    Image& backdrop = ThemeKit::Backdrop(root);
    auto& window = root->AddComponent<UIGetRedpacket>();
    auto& rules = root->AddComponent<GetRedpacketLogic>();
    Handle<UIGetRedpacket> w(&window);

    GameObject* content = ThemeKit::Node("content", &root->transform(), {0, 30}, {440, 580});
    Transform* c = &content->transform();
    // Larger than the 440 x 580 content, so the rays spread past the packet, and made first so
    // they stay behind it.
    GameObject* glow = ThemeKit::Node("glow", c, {0, 60}, {760, 760});
    ThemeKit::Picture(glow, "glow_rays").SetRaycastTarget(false);
    GameObject* packet = ThemeKit::Stretch("packet", c);
    ThemeKit::Picture(packet, "redpacket_big");

    GameObject* name = ThemeKit::Node("name", c, {0, 200}, {380, 60});
    window.redpacketNameText = &ThemeKit::Label(name, "", "heading", ThemeKit::Colour("goldLight"));
    GameObject* line = ThemeKit::Node("line", c, {0, 140}, {380, 44});
    ThemeKit::Label(line, "恭喜发财，大吉大利", "body", ThemeKit::Colour("cream"));

    GameObject* open = ThemeKit::Node("open", c, {0, -40}, {190, 190});
    ThemeKit::Picture(open, "button_open");
    // The handle is tested first, so a click does nothing once the window no longer resolves.
    open->AddComponent<Button>().onClick().AddListener([w] {
        if (w) w->OnClickOpenHB();
    });
    GameObject* glyph = ThemeKit::Node("label", &open->transform(), {0, 2}, {150, 150});
    ThemeKit::Label(glyph, "開", "title", ThemeKit::Colour("brown")).SetFontSize(84);
    GameObject* hint = ThemeKit::Node("hint", c, {0, -190}, {380, 44});
    window.openHintText = &ThemeKit::Label(hint, "", "body", ThemeKit::Colour("goldLight"));

    Button& cross = EconomyKit::CloseCross(c, {206, 280}, [w] {
        if (w) w->OnClickX();
    });
    // The cross starts hidden. Its click goes to the window, but the object goes to the rules, so
    // whether it shows is a matter for GetRedpacketLogic and not for this template.
    cross.gameObject().SetActive(false);
    rules.Xobj = &cross.gameObject();

    // Comes last, when `content` holds all the pieces that are to appear together.
    ThemeKit::WindowPop(root, &backdrop, content, 0.4f);
    return root;
}

}  // namespace templates
