/*
 * Builds the daily quest window and, as a separate template, the cell for one quest. Make places
 * the frame, the notes and a layout node, then gives the window that node, the cell template and
 * the spacing, so the cells themselves are made later from MakeCell. The cell starts with blank
 * texts and an empty bar, to be filled with a quest's data.
 */
#include "app/templates/QuestBoardTemplate.h"

#include "app/templates/EconomyKit.h"
#include "app/templates/UiKit.h"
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

GameObject* QuestBoardTemplate::MakeCell(Transform* parent) {
    BuildScope scope;
    // The node names in a cell, such as TextTitle or BarProgress, are the only handles it offers,
    // as no component here stores pointers to its parts. Rename one only together with the code
    // that looks it up.
    GameObject* cell = UiKit::Node("QuestCell", parent, {0, 0}, {600, 136});
    UiKit::Picture(cell, "panel_inner").SetRaycastTarget(false);
    Transform* c = &cell->transform();
    GameObject* icon = UiKit::Node("icon", c, {-242, 4}, {86, 86});
    UiKit::Picture(icon, "icon_redpacket").SetRaycastTarget(false);

    GameObject* title = UiKit::Node("TextTitle", c, {-24, 36}, {340, 40});
    UiKit::Label(title, "", "body", UiKit::Colour("brown"), TextAnchor::MiddleLeft).SetFontStyle(FontStyle::Bold);
    GameObject* reward = UiKit::Node("TextReward", c, {-24, 0}, {340, 30});
    UiKit::Label(reward, "", "small", UiKit::Colour("red"), TextAnchor::MiddleLeft);
    GameObject* track = UiKit::Node("BarTrack", c, {-70, -38}, {248, 24});
    UiKit::Picture(track, "bar_bg").SetRaycastTarget(false);
    // The fill is 6 smaller than the track both ways, 242 by 18 inside 248 by 24, which leaves a
    // rim of 3 on each side.
    GameObject* fill = UiKit::Node("BarProgress", c, {-70, -38}, {242, 18});
    Image& bar = UiKit::Picture(fill, "bar_fill");
    bar.SetRaycastTarget(false);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0);
    GameObject* progress = UiKit::Node("TextProgress", c, {104, -38}, {90, 30});
    UiKit::Label(progress, "0/0", "small", UiKit::Colour("brown"));

    // The handler is empty: the template gives the button a look but no action.
    Button& button = UiKit::TextButton("Button", c, {222, 0}, {150, 78}, "blue", "去完成", {});
    // Relies on TextButton naming its text child "label"; a rename there has to be matched here.
    button.transform().Find("label")->gameObject().GetComponent<Text>()->SetFontSize(UiKit::FontSize("small") + 4);
    auto& frames = button.gameObject().AddComponent<UIFrameIndex>();
    // The order matters, as frames are chosen by index: 0 is blue, the look the button is built
    // with, and 1 is red.
    frames.sprites = {UiKit::Sprite("button_blue"), UiKit::Sprite("button_red")};
    frames.lockedSize = true;
    auto& pulse = button.gameObject().AddComponent<BhvSine>();
    pulse.movement = BhvSine::Movement::scale;
    pulse.period = 0.8f;
    pulse.SetMagnitude(0.07f);
    return cell;
}

GameObject* QuestBoardTemplate::Make(Transform* parent) {
    UiKit::Popup frame = UiKit::PopupFrame("UIQuestBoard", parent, {660, 1000}, "每日任务");
    auto& window = frame.root->AddComponent<UIQuestBoard>();
    Handle<UIQuestBoard> w(&window);
    Transform* panel = &frame.panel->transform();
    EconomyKit::CloseCross(panel, {292, 462}, [w] {
        if (w) w->OnButtonDown("close");
    });
    GameObject* note = UiKit::Node("note", panel, {0, 384}, {580, 40});
    UiKit::Label(note, "完成任务，领取现金红包", "small", UiKit::Colour("brown"));
    GameObject* layout = UiKit::Node("layout", panel, {0, 278}, {600, 136});
    // The layout node has the size of one cell and sits where the first one belongs, just below
    // the note.
    window.layout = &layout->transform();
    window.layoutCell = Cell();
    // The cell height of 136 plus a gap of 12; change it along with the size in MakeCell.
    window.cellSpacing = 148;
    GameObject* footer = UiKit::Node("footer", panel, {0, -438}, {580, 36});
    UiKit::Label(footer, "任务每天凌晨3点刷新", "tiny", UiKit::Colour("greyDark"));
    return frame.root;
}

}  // namespace templates
