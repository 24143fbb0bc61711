#include "app/templates/WithdrawTemplate.h"

#include "app/templates/EconomyKit.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/economy/UIMoneySelectionTab.h"
#include "ui/screens/economy/UIWithdraw.h"
#include "ui/widgets/UIFrameIndex.h"

using namespace engine;
using NxaNative::RedPacket::UIMoneySelectionTab;
using NxaNative::RedPacket::UIWithdraw;

namespace templates {
namespace {

// A word as a small button: the document links and the records entry.
Button& Link(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& text,
             Color colour, std::function<void()> onClick) {
    GameObject* go = ThemeKit::Node(name, parent, at, size);
    ThemeKit::Picture(go, "white", Color{1, 1, 1, 0});
    Button& b = go->AddComponent<Button>();
    b.onClick().AddListener(std::move(onClick));
    GameObject* label = ThemeKit::Stretch("label", &go->transform());
    ThemeKit::Label(label, text, "small", colour);
    return b;
}

void AmountTab(Transform* layout, int i) {
    GameObject* tab = ThemeKit::Node("tab" + std::to_string(i), layout, {-246.0f + 164.0f * i, 0}, {150, 120});
    ThemeKit::Picture(tab, "tab_amount");
    auto& frames = tab->AddComponent<UIFrameIndex>();
    frames.sprites = {ThemeKit::Sprite("tab_amount"), ThemeKit::Sprite("tab_amount_on")};
    frames.lockedSize = true;
    tab->AddComponent<Button>();
    GameObject* label = ThemeKit::Node("amount", &tab->transform(), {0, -4}, {140, 60});
    ThemeKit::Label(label, "", "heading", ThemeKit::Colour("red")).SetFontSize(ThemeKit::FontSize("heading") - 4);
    GameObject* badge = ThemeKit::Anchored("badge", &tab->transform(), {0, 1}, {46, 2}, {96, 34});
    ThemeKit::Picture(badge, "tag_red").SetRaycastTarget(false);
    GameObject* badgeText = ThemeKit::Stretch("label", &badge->transform());
    ThemeKit::Label(badgeText, "新人专享", "tiny", ThemeKit::Colour("textOnRed"));
}

}  // namespace

GameObject* WithdrawTemplate::Make(Transform* parent) {
    GameObject* root = ThemeKit::Stretch("UIWithdraw", parent);
    auto& window = root->AddComponent<UIWithdraw>();
    Handle<UIWithdraw> w(&window);
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };
    GameObject* page = ThemeKit::Stretch("page", &root->transform());
    ThemeKit::Picture(page, "white", ThemeKit::Colour("cream"));
    Transform* p = &page->transform();

    GameObject* header = ThemeKit::Anchored("header", p, {0.5f, 1}, {0, -70}, {720, 140});
    ThemeKit::Picture(header, "white", ThemeKit::Colour("red")).SetRaycastTarget(false);
    GameObject* title = ThemeKit::Node("title", &header->transform(), {0, -6}, {300, 70});
    ThemeKit::Label(title, "提现", "heading", ThemeKit::Colour("textOnRed"));
    EconomyKit::CloseCross(&header->transform(), {-300, -6}, press("close"), 72);
    Link("record", &header->transform(), {270, -6}, {150, 60}, "提现记录", ThemeKit::Colour("goldLight"),
         press("record"));

    GameObject* card = ThemeKit::Node("balance", p, {0, 352}, {660, 250});
    ThemeKit::Picture(card, "panel_red");
    Transform* c = &card->transform();
    GameObject* caption = ThemeKit::Node("caption", c, {0, 66}, {600, 40});
    ThemeKit::Label(caption, "我的余额(元)", "body", ThemeKit::Colour("goldLight"));
    GameObject* money = ThemeKit::Node("money", c, {0, -2}, {600, 96});
    Text& moneyText = ThemeKit::Label(money, "0.00", "title", ThemeKit::Colour("white"));
    moneyText.SetFontSize(84);
    window.moneyText = &moneyText;
    GameObject* id = ThemeKit::Node("id", c, {0, -76}, {600, 34});
    window.idText = &ThemeKit::Label(id, "", "tiny", ThemeKit::Colour("cream"));

    GameObject* choose = ThemeKit::Node("choose", p, {0, 176}, {640, 44});
    ThemeKit::Label(choose, "选择提现金额", "body", ThemeKit::Colour("brown"), TextAnchor::MiddleLeft)
        .SetFontStyle(FontStyle::Bold);
    GameObject* tabs = ThemeKit::Node("moneyLayout", p, {0, 70}, {660, 130});
    for (int i = 0; i < 4; ++i) AmountTab(&tabs->transform(), i);
    window.moneyLayout = &tabs->AddComponent<UIMoneySelectionTab>();

    GameObject* rules = ThemeKit::Node("rules", p, {0, -120}, {640, 196});
    ThemeKit::Picture(rules, "panel_inner").SetRaycastTarget(false);
    GameObject* rulesTitle = ThemeKit::Node("title", &rules->transform(), {0, 66}, {600, 40});
    ThemeKit::Label(rulesTitle, "提现说明", "body", ThemeKit::Colour("brown"), TextAnchor::MiddleLeft)
        .SetFontStyle(FontStyle::Bold);
    GameObject* rulesText = ThemeKit::Node("text", &rules->transform(), {0, -30}, {600, 126});
    ThemeKit::Label(rulesText, "1. 余额满100元可申请提现\n2. 每天可申请一次\n3. 申请前请阅读并同意用户协议与隐私政策",
                    "small", ThemeKit::Colour("greyDark"), TextAnchor::UpperLeft)
        .SetLineSpacing(1.3f);

    Button& withdraw = ThemeKit::TextButton("withdraw", p, {0, -350}, {560, 124}, "red", "立即提现", press("withdraw"));
    withdraw.transform().Find("label")->gameObject().GetComponent<Text>()->SetFontSize(ThemeKit::FontSize("heading"));

    GameObject* agree = ThemeKit::Node("agreement", p, {0, -470}, {640, 56});
    Transform* a = &agree->transform();
    GameObject* box = ThemeKit::Node("box", a, {-262, 0}, {48, 48});
    ThemeKit::Picture(box, "check_box");
    GameObject* mark = ThemeKit::Stretch("mark", &box->transform());
    Image& markImage = ThemeKit::Picture(mark, "check_mark");
    markImage.SetRaycastTarget(false);
    auto& toggle = box->AddComponent<Toggle>();
    toggle.SetGraphic(&markImage);
    toggle.SetIsOnWithoutNotify(false);
    window.userRuleToggle = &toggle;
    GameObject* read = ThemeKit::Node("read", a, {-142, 0}, {180, 48});
    ThemeKit::Label(read, "我已阅读并同意", "small", ThemeKit::Colour("brown"));
    Link("agreement", a, {28, 0}, {150, 52}, "《用户协议》", ThemeKit::Colour("red"), press("agreement"));
    GameObject* amp = ThemeKit::Node("and", a, {114, 0}, {24, 48});
    ThemeKit::Label(amp, "和", "small", ThemeKit::Colour("brown"));
    Link("privacy", a, {200, 0}, {150, 52}, "《隐私政策》", ThemeKit::Colour("red"), press("privacy"));

    GameObject* tip = ThemeKit::Node("tip", p, {0, -566}, {640, 40});
    ThemeKit::Label(tip, "温馨提示：申请记录可在右上角“提现记录”中查看", "tiny", ThemeKit::Colour("greyDark"));

    auto& pop = root->AddComponent<UIPopAnimate>();
    pop.content = page;
    pop.isAutoEndAnimate = false;
    pop.isFadeOutDisable = true;
    pop.animatePopIn = UIPopAnimate::ANIMATE_STATE::MOVE_LEFT;
    pop.easeValuePopIn = 1.0f;
    pop.easePopIn = Ease::OutExpo;
    pop.speedPopIn = 0.35f;
    pop.animatePopOut = UIPopAnimate::ANIMATE_STATE::MOVE_RIGHT;
    pop.easeValuePopOut = 1.0f;
    pop.easePopOut = Ease::InSine;
    pop.speedPopOut = 0.25f;
    return root;
}

}  // namespace templates
