#include "app/templates/TutorialTemplate.h"

#include "app/templates/UiKit.h"
#include "engine/core/GameObject.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/UIPopTutorial.h"
#include "ui/screens/UITutorialTips.h"

using namespace engine;

namespace templates {
namespace {

template <class W>
GameObject* Make(Transform* parent, const char* name, const char* title, const char* line, const char* icon) {
    UiKit::Popup f = UiKit::PopupFrame(name, parent, {600, 640}, title);
    auto& window = f.root->AddComponent<W>();
    Handle<W> w(&window);
    Transform* panel = &f.panel->transform();
    GameObject* picture = UiKit::Node("icon", panel, {0, 120}, {160, 160});
    UiKit::Picture(picture, icon).SetRaycastTarget(false);
    GameObject* body = UiKit::Node("text", panel, {0, -50}, {500, 150});
    UiKit::Label(body, line, "body", UiKit::Colour("text")).SetLineSpacing(1.2f);
    UiKit::TextButton("ok", panel, {0, -215}, {320, 104}, "red", "我知道了", [w] {
        if (w) w->Close();
    });
    return f.root;
}

}  // namespace

GameObject* TutorialTemplate::MakeTutorial(Transform* parent) {
    return Make<UIPopTutorial>(parent, "UIPopTutorial", "玩法说明",
                               "点击两个相同的图案，\n能用不超过两个拐角的线连起来就能消除！", "icon_star");
}

GameObject* TutorialTemplate::MakeTips(Transform* parent) {
    return Make<UITutorialTips>(parent, "UITutorialTips", "道具说明",
                                "遇到难题时试试道具：\n刷新打乱图案，换肤换一套图片！", "icon_shuffle");
}

}  // namespace templates
