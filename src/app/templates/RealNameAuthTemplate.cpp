/*
 * Builds the real-name popup: an introduction, two input fields, each with a caption above and a
 * hidden error line below, and a confirm button that starts disabled. Field and ErrorMark make the
 * repeated parts, and Make hands the results to UIPopRealNameAuth, which thereby holds everything
 * needed to check entries, show errors and enable the button.
 */
#include "app/templates/RealNameAuthTemplate.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "services/compliance/UIPopRealNameAuth.h"
#include "ui/UIPopAnimate.h"

using namespace engine;

namespace templates {
namespace {

// Shared by captions, boxes, error lines and texts so that their left edges line up; in the
// 640-wide panel it leaves 60 on each side.
constexpr float kFieldWidth = 520;

// A caption above a light box that takes typing, with a grey hint while it is empty.
InputField& Field(const std::string& name, Transform* panel, float y, const std::string& caption,
                  const std::string& hint) {
    // The caption sits 62 above the box's centre: half the box is 38 and half the caption 20,
    // which leaves a gap of 4.
    GameObject* label = ThemeKit::Node(name + "Caption", panel, {0, y + 62}, {kFieldWidth, 40});
    ThemeKit::Label(label, caption, "small", ThemeKit::Colour("text"), TextAnchor::MiddleLeft);
    GameObject* box = ThemeKit::Node(name, panel, {0, y}, {kFieldWidth, 76});
    ThemeKit::Picture(box, "panel_inner");
    auto& field = box->AddComponent<InputField>();
    GameObject* shown = ThemeKit::Stretch("text", &box->transform());
    Text& text = ThemeKit::Label(shown, "", "body", ThemeKit::Colour("text"), TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    GameObject* placeholder = ThemeKit::Stretch("placeholder", &box->transform());
    Text& hintText = ThemeKit::Label(placeholder, hint, "body", ThemeKit::Colour("grey"), TextAnchor::MiddleLeft);
    hintText.SetRaycastTarget(false);
    // Both texts get the same inset of 24 on the left and right, so typed text starts exactly
    // where the hint did.
    for (GameObject* inner : {shown, placeholder}) {
        auto* rect = inner->GetComponent<RectTransform>();
        rect->SetOffsetMin({24, 0});
        rect->SetOffsetMax({-24, 0});
    }
    // The field draws nothing by itself: it needs one text for the entry and another for the hint.
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hintText);
    return field;
}

// Returns the line already hidden. Callers place it 56 below the field's centre, just under the
// box: for the field at 90, whose box ends at 52, the line at 34 begins at 51.
GameObject* ErrorMark(const std::string& name, Transform* panel, float y, const std::string& text) {
    GameObject* mark = ThemeKit::Node(name, panel, {0, y}, {kFieldWidth, 34});
    ThemeKit::Label(mark, text, "tiny", ThemeKit::Colour("red"), TextAnchor::MiddleLeft).SetRaycastTarget(false);
    mark->SetActive(false);
    return mark;
}

}  // namespace

GameObject* RealNameAuthTemplate::Make(Transform* parent) {
    ThemeKit::Popup f = ThemeKit::PopupFrame("UIPopRealNameAuth", parent, {640, 860}, "实名认证");
    f.pop->isFadeOutDisable = false;  // passed once per install; the typed texts go with the window
    auto& window = f.root->AddComponent<UIPopRealNameAuth>();
    Transform* panel = &f.panel->transform();

    GameObject* intro = ThemeKit::Node("intro", panel, {0, 250}, {kFieldWidth, 120});
    ThemeKit::Label(intro, "根据国家相关规定，游戏用户需要进行实名认证\n未成年人的游戏时间将受到限制", "small",
                    ThemeKit::Colour("text"), TextAnchor::UpperLeft)
        .SetLineSpacing(1.2f);

    InputField& name = Field("name", panel, 90, "姓名", "请输入真实姓名");
    name.SetCharacterLimit(20);
    window.inputFieldName = &name;
    window.errorName = ErrorMark("errorName", panel, 34, "请输入正确的中文姓名");

    InputField& idCard = Field("idCard", panel, -90, "身份证号", "请输入18位身份证号码");
    // Digits alone would not do: the last character of an 18-character identity number can be an
    // X.
    idCard.SetContentType(InputField::ContentType::Alphanumeric);
    name.SetSecret("name");
    idCard.SetSecret("id");
    idCard.SetCharacterLimit(18);
    window.inputFieldIDCard = &idCard;
    window.errorIDCard = ErrorMark("errorIDCard", panel, -146, "请输入正确的身份证号码");

    GameObject* tips = ThemeKit::Node("tips", panel, {0, -200}, {kFieldWidth, 60});
    ThemeKit::Label(tips, "您的信息仅用于本机验证，不会被保存或上传", "tiny", ThemeKit::Colour("greyDark"));

    Handle<UIPopRealNameAuth> w(&window);
    // The press only closes the window and looks at no entry, so the entries must have been
    // checked before the button is enabled.
    Button& yes = ThemeKit::TextButton("yes", panel, {0, -310}, {300, 104}, "red", "确定", [w] {
        if (w) w->Close();
    });
    yes.SetInteractable(false);
    window.buttonYes = &yes;
    return f.root;
}

}  // namespace templates
