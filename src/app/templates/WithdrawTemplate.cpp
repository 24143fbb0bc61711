#include "app/templates/WithdrawTemplate.h"

#include "app/templates/EconomyKit.h"
#include "app/templates/UiKit.h"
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
    GameObject* go = UiKit::Node(name, parent, at, size);
    UiKit::Picture(go, "white", Color{1, 1, 1, 0});
    Button& b = go->AddComponent<Button>();
    b.onClick().AddListener(std::move(onClick));
    GameObject* label = UiKit::Stretch("label", &go->transform());
    UiKit::Label(label, text, "small", colour);
    return b;
}

void AmountTab(Transform* layout, int i) {
    GameObject* tab = UiKit::Node("tab" + std::to_string(i), layout, {-246.0f + 164.0f * i, 0}, {150, 120});
    UiKit::Picture(tab, "tab_amount");
    auto& frames = tab->AddComponent<UIFrameIndex>();
    frames.sprites = {UiKit::Sprite("tab_amount"), UiKit::Sprite("tab_amount_on")};
    frames.lockedSize = true;
    tab->AddComponent<Button>();
    GameObject* label = UiKit::Node("amount", &tab->transform(), {0, -4}, {140, 60});
    UiKit::Label(label, "", "heading", UiKit::Colour("red")).SetFontSize(UiKit::FontSize("heading") - 4);
    GameObject* badge = UiKit::Anchored("badge", &tab->transform(), {0, 1}, {46, 2}, {96, 34});
    UiKit::Picture(badge, "tag_red").SetRaycastTarget(false);
    GameObject* badgeText = UiKit::Stretch("label", &badge->transform());
    UiKit::Label(badgeText, "新人专享", "tiny", UiKit::Colour("textOnRed"));
}

}  // namespace

GameObject* WithdrawTemplate::Make(Transform* parent) {
    GameObject* root = UiKit::Stretch("UIWithdraw", parent);
    auto& window = root->AddComponent<UIWithdraw>();
    Handle<UIWithdraw> w(&window);
    auto press = [w](const char* word) {
        return [w, word] {
            if (w) w->OnButtonDown(word);
        };
    };
    GameObject* page = UiKit::Stretch("page", &root->transform());
    UiKit::Picture(page, "white", UiKit::Colour("cream"));
    Transform* p = &page->transform();

    GameObject* header = UiKit::Anchored("header", p, {0.5f, 1}, {0, -70}, {720, 140});
    UiKit::Picture(header, "white", UiKit::Colour("red")).SetRaycastTarget(false);
    GameObject* title = UiKit::Node("title", &header->transform(), {0, -6}, {300, 70});
    UiKit::Label(title, "提现", "heading", UiKit::Colour("textOnRed"));
    EconomyKit::CloseCross(&header->transform(), {-300, -6}, press("close"), 72);
    Link("record", &header->transform(), {270, -6}, {150, 60}, "提现记录", UiKit::Colour("goldLight"), press("record"));

    GameObject* card = UiKit::Node("balance", p, {0, 352}, {660, 250});
    UiKit::Picture(card, "panel_red");
    Transform* c = &card->transform();
    GameObject* caption = UiKit::Node("caption", c, {0, 66}, {600, 40});
    UiKit::Label(caption, "我的余额(元)", "body", UiKit::Colour("goldLight"));
    GameObject* money = UiKit::Node("money", c, {0, -2}, {600, 96});
    Text& moneyText = UiKit::Label(money, "0.00", "title", UiKit::Colour("white"));
    moneyText.SetFontSize(84);
    window.moneyText = &moneyText;
    GameObject* id = UiKit::Node("id", c, {0, -76}, {600, 34});
    window.idText = &UiKit::Label(id, "", "tiny", UiKit::Colour("cream"));

    GameObject* choose = UiKit::Node("choose", p, {0, 176}, {640, 44});
    UiKit::Label(choose, "选择提现金额", "body", UiKit::Colour("brown"), TextAnchor::MiddleLeft)
        .SetFontStyle(FontStyle::Bold);
    GameObject* tabs = UiKit::Node("moneyLayout", p, {0, 70}, {660, 130});
    for (int i = 0; i < 4; ++i) AmountTab(&tabs->transform(), i);
    window.moneyLayout = &tabs->AddComponent<UIMoneySelectionTab>();

    GameObject* rules = UiKit::Node("rules", p, {0, -120}, {640, 196});
    UiKit::Picture(rules, "panel_inner").SetRaycastTarget(false);
    GameObject* rulesTitle = UiKit::Node("title", &rules->transform(), {0, 66}, {600, 40});
    UiKit::Label(rulesTitle, "提现说明", "body", UiKit::Colour("brown"), TextAnchor::MiddleLeft)
        .SetFontStyle(FontStyle::Bold);
    GameObject* rulesText = UiKit::Node("text", &rules->transform(), {0, -30}, {600, 126});
    UiKit::Label(rulesText, "1. 余额满100元可申请提现\n2. 每天可申请一次\n3. 申请前请阅读并同意用户协议与隐私政策",
                 "small", UiKit::Colour("greyDark"), TextAnchor::UpperLeft)
        .SetLineSpacing(1.3f);

    Button& withdraw = UiKit::TextButton("withdraw", p, {0, -350}, {560, 124}, "red", "立即提现", press("withdraw"));
    withdraw.transform().Find("label")->gameObject().GetComponent<Text>()->SetFontSize(UiKit::FontSize("heading"));

    GameObject* agree = UiKit::Node("agreement", p, {0, -470}, {640, 56});
    Transform* a = &agree->transform();
    GameObject* box = UiKit::Node("box", a, {-262, 0}, {48, 48});
    UiKit::Picture(box, "check_box");
    GameObject* mark = UiKit::Stretch("mark", &box->transform());
    Image& markImage = UiKit::Picture(mark, "check_mark");
    markImage.SetRaycastTarget(false);
    auto& toggle = box->AddComponent<Toggle>();
    toggle.SetGraphic(&markImage);
    toggle.SetIsOnWithoutNotify(false);
    window.userRuleToggle = &toggle;
    GameObject* read = UiKit::Node("read", a, {-142, 0}, {180, 48});
    UiKit::Label(read, "我已阅读并同意", "small", UiKit::Colour("brown"));
    Link("agreement", a, {28, 0}, {150, 52}, "《用户协议》", UiKit::Colour("red"), press("agreement"));
    GameObject* amp = UiKit::Node("and", a, {114, 0}, {24, 48});
    UiKit::Label(amp, "和", "small", UiKit::Colour("brown"));
    Link("privacy", a, {200, 0}, {150, 52}, "《隐私政策》", UiKit::Colour("red"), press("privacy"));

    GameObject* tip = UiKit::Node("tip", p, {0, -566}, {640, 40});
    UiKit::Label(tip, "温馨提示：申请记录可在右上角“提现记录”中查看", "tiny", UiKit::Colour("greyDark"));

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
