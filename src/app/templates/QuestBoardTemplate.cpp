/*
 * Builds the daily quest window and, separately, the cell for one quest. Make creates no cells
 * itself: it gives UIQuestBoard the cell template, the node to lay cells out from and the step
 * between them. The close button reports back to the board through a handle.
 */
#include "app/templates/QuestBoardTemplate.h"

#include "app/templates/EconomyKit.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/behaviours/BhvSine.h"
#include "ui/UIPopAnimate.h"
#include "ui/screens/economy/UIQuestBoard.h"
#include "ui/widgets/UIFrameIndex.h"

using namespace engine;
using NxaNative::RedPacket::BhvSine;
using NxaNative::RedPacket::UIQuestBoard;

namespace templates {

// Title, reward and progress text start as blanks or "0/0", and the bar starts empty. Nothing here
// stores pointers to these parts, so treat their node names as something other code may rely on.
GameObject* QuestBoardTemplate::MakeCell(Transform* parent) {
    BuildScope scope;
    GameObject* cell = ThemeKit::Node("QuestCell", parent, {0, 0}, {600, 136});
    ThemeKit::Picture(cell, "panel_inner").SetRaycastTarget(false);
    Transform* c = &cell->transform();
    GameObject* icon = ThemeKit::Node("icon", c, {-242, 4}, {86, 86});
    ThemeKit::Picture(icon, "icon_redpacket").SetRaycastTarget(false);

    // The text boxes fit between icon and button: 340 wide around -24 they run from -194 to 146,
    // while the icon ends at -199 and the button begins at 147.
    GameObject* title = ThemeKit::Node("TextTitle", c, {-24, 36}, {340, 40});
    ThemeKit::Label(title, "", "body", ThemeKit::Colour("brown"), TextAnchor::MiddleLeft).SetFontStyle(FontStyle::Bold);
    GameObject* reward = ThemeKit::Node("TextReward", c, {-24, 0}, {340, 30});
    ThemeKit::Label(reward, "", "small", ThemeKit::Colour("red"), TextAnchor::MiddleLeft);
    GameObject* track = ThemeKit::Node("BarTrack", c, {-70, -38}, {248, 24});
    ThemeKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    // A sibling of the track and not its child, so both positions must be changed together. It is
    // 6 smaller each way, which leaves a rim of 3 units.
    GameObject* fill = ThemeKit::Node("BarProgress", c, {-70, -38}, {242, 18});
    Image& bar = ThemeKit::Picture(fill, "bar_fill");
    bar.SetRaycastTarget(false);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0);
    GameObject* progress = ThemeKit::Node("TextProgress", c, {104, -38}, {90, 30});
    ThemeKit::Label(progress, "0/0", "small", ThemeKit::Colour("brown"));

    // Made with an empty callback; this function attaches no action to the button.
    Button& button = ThemeKit::TextButton("Button", c, {222, 0}, {150, 78}, "blue", "去完成", {});
    // Relies on TextButton naming its text node "label"; the result of Find is used without a null
    // check.
    button.transform().Find("label")->gameObject().GetComponent<Text>()->SetFontSize(ThemeKit::FontSize("small") + 4);
    auto& frames = button.gameObject().AddComponent<UIFrameIndex>();
    // The order matters, as frames are picked by index: 0 is blue, 1 is red.
    frames.sprites = {ThemeKit::Sprite("button_blue"), ThemeKit::Sprite("button_red")};
    frames.lockedSize = true;
    auto& pulse = button.gameObject().AddComponent<BhvSine>();
    pulse.movement = BhvSine::Movement::scale;
    pulse.period = 0.8f;
    pulse.SetMagnitude(0.07f);
    return cell;
}

GameObject* QuestBoardTemplate::Make(Transform* parent) {
    ThemeKit::Popup frame = ThemeKit::PopupFrame("UIQuestBoard", parent, {660, 1000}, "每日任务");
    auto& window = frame.root->AddComponent<UIQuestBoard>();
    Handle<UIQuestBoard> w(&window);
    Transform* panel = &frame.panel->transform();
    EconomyKit::CloseCross(panel, {292, 462}, [w] {
        if (w) w->OnButtonDown("close");
    });
    GameObject* note = ThemeKit::Node("note", panel, {0, 384}, {580, 40});
    ThemeKit::Label(note, "完成任务，领取现金红包", "small", ThemeKit::Colour("brown"));
    // As large as one cell and placed where the first belongs, just under the note.
    GameObject* layout = ThemeKit::Node("layout", panel, {0, 278}, {600, 136});
    window.layout = &layout->transform();
    window.layoutCell = Cell();
    // The cell height of 136 plus a gap of 12. Counted down from the layout's top at 346, five
    // cells end at 346 - (4 * 148 + 136) = -382, still above the footer, which begins at -420.
    window.cellSpacing = 148;
    GameObject* footer = ThemeKit::Node("footer", panel, {0, -438}, {580, 36});
    ThemeKit::Label(footer, "任务每天凌晨3点刷新", "tiny", ThemeKit::Colour("greyDark"));
    return frame.root;
}

}  // namespace templates
