/*
 * Builds the window that shows a credited amount and wires it to UIGetMoney. The texts start empty
 * and are handed to the window as references for it to fill. The collect button calls OnClickBtn,
 * and the progress panel, the rolling balance and the coin emitter are prepared in advance for the
 * window to use. All but the backdrop hangs under `content`, so WindowPop can treat it as one
 * piece.
 */
#include "app/templates/GetMoneyTemplate.h"

#include "app/templates/EconomyKit.h"
#include "app/templates/ThemeKit.h"
#include "economy/windows/GetMoneyLogic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/economy/UIGetMoney.h"
#include "ui/widgets/UIImageFlyTo.h"
#include "ui/widgets/UIRollNumber.h"

using namespace engine;
using NxaNative::RedPacket::GetMoneyLogic;
using NxaNative::RedPacket::UIGetMoney;

namespace templates {

GameObject* GetMoneyTemplate::Make(Transform* parent) {
    GameObject* root = ThemeKit::Stretch("UIGetMoney", parent);
    Image& backdrop = ThemeKit::Backdrop(root);
    auto& window = root->AddComponent<UIGetMoney>();
    // The logic component shares the root with the window; nothing is wired to it here.
    root->AddComponent<GetMoneyLogic>();
    Handle<UIGetMoney> w(&window);

    GameObject* content = ThemeKit::Node("content", &root->transform(), {0, 0}, {600, 760});
    Transform* c = &content->transform();
    // Made before the panel so that the rays are drawn behind it.
    GameObject* glow = ThemeKit::Node("glow", c, {0, 250}, {640, 640});
    ThemeKit::Picture(glow, "glow_rays").SetRaycastTarget(false);
    GameObject* panel = ThemeKit::Node("panel", c, {0, -40}, {600, 680});
    ThemeKit::Picture(panel, "panel_red");
    Transform* p = &panel->transform();
    GameObject* ribbon = ThemeKit::Anchored("ribbon", p, {0.5f, 1}, {0, 10}, {480, 112});
    ThemeKit::Picture(ribbon, "ribbon").SetRaycastTarget(false);
    GameObject* caption = ThemeKit::Stretch("title", &ribbon->transform());
    caption->GetComponent<RectTransform>()->SetAnchoredPosition({0, 8});
    ThemeKit::Label(caption, "恭喜获得", "heading", ThemeKit::Colour("textOnRed"));

    GameObject* packet = ThemeKit::Node("packet", p, {0, 170}, {110, 110});
    ThemeKit::Picture(packet, "icon_redpacket").SetRaycastTarget(false);
    GameObject* amount = ThemeKit::Node("amount", p, {0, 52}, {560, 130});
    Text& amountText = ThemeKit::Label(amount, "", "title", ThemeKit::Colour("goldLight"));
    amountText.SetFontSize(112);
    // Lets the window put markup inside the amount, for example to size part of it differently.
    amountText.SetSupportRichText(true);
    window.GetMoney_Txt = &amountText;
    GameObject* now = ThemeKit::Node("now", p, {0, -36}, {540, 44});
    window.NowMoney_Txt = &ThemeKit::Label(now, "", "body", ThemeKit::Colour("cream"));

    GameObject* view = ThemeKit::Node("TxView", p, {0, -116}, {520, 110});
    ThemeKit::Picture(view, "panel_inner").SetRaycastTarget(false);
    GameObject* remaining = ThemeKit::Node("remaining", &view->transform(), {0, 24}, {500, 40});
    window.TxMoney_Txt = &ThemeKit::Label(remaining, "", "small", ThemeKit::Colour("red"));
    GameObject* balance = ThemeKit::Node("balance", &view->transform(), {0, -22}, {500, 44});
    Text& balanceText = ThemeKit::Label(balance, "", "body", ThemeKit::Colour("brown"));
    balanceText.SetFontStyle(FontStyle::Bold);
    auto& roll = balance->AddComponent<UIRollNumber>();
    roll.textLabel = &balanceText;
    roll.valueType = UIRollNumber::VALUE_TYPE::FIXED_2;
    // REPLACE_STRING marks where the number goes between the fixed words. The leading std::string
    // makes each + a string join.
    roll.formatTemplate = std::string("我的余额 ") + UIRollNumber::REPLACE_STRING + " / 100元";
    window.TxMoney = &roll;
    window.TxView = view;
    // Starts hidden but fully wired, so the window only has to switch it on.
    view->SetActive(false);

    // The handle is tested on each click, so a late one does nothing if the window no longer
    // resolves.
    Button& collect = ThemeKit::TextButton("collect", p, {0, -262}, {400, 116}, "gold", "开心收下", [w] {
        if (w) w->OnClickBtn();
    });
    collect.transform().Find("label")->gameObject().GetComponent<Text>()->SetFontSize(ThemeKit::FontSize("heading"));

    // Placed at the same spot as the amount, so the coins leave from the number and head for the
    // progress panel.
    window._uIImageFlyTo = &EconomyKit::Emitter("flyCoins", p, {0, 52}, "icon_coin", {56, 56}, view);

    ThemeKit::WindowPop(root, &backdrop, content, 0.4f);
    return root;
}

}  // namespace templates
