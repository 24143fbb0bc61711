/*
 * Builds the request to turn a sideways phone upright: a canvas of its own with the window
 * component on it, and a stored function that makes the picture. Make lays out only the root, so
 * no picture node exists until that function is called. The picture is a full-size backdrop with
 * two phones from one helper, an arrow between them and two lines of text.
 */
#include "app/templates/TurnPhoneTemplate.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/UITurnPhone.h"

using namespace engine;

namespace templates {
namespace {

// A phone of the game's own pictures: the red body, its screen, a red packet on it.
GameObject* Phone(const char* name, Transform* parent, Vector2 at, float degrees, float alpha) {
    // The screen hangs under the body and the packet under the screen, so the one rotation below
    // turns all three. The alpha goes into each picture's own tint.
    GameObject* body = ThemeKit::Node(name, parent, at, {180, 320});
    ThemeKit::Picture(body, "panel_red", Color{1, 1, 1, alpha}).SetRaycastTarget(false);
    body->transform().SetLocalEulerAngles({0, 0, degrees});
    GameObject* screen = ThemeKit::Node("screen", &body->transform(), {0, 0}, {140, 250});
    ThemeKit::Picture(screen, "panel_inner", Color{1, 1, 1, alpha}).SetRaycastTarget(false);
    GameObject* packet = ThemeKit::Node("redpacket", &screen->transform(), {0, 0}, {80, 100});
    ThemeKit::Picture(packet, "redpacket_home", Color{1, 1, 1, alpha}).SetRaycastTarget(false);
    return body;
}

}  // namespace

GameObject* TurnPhoneTemplate::Make(Transform* parent) {
    GameObject* root = GameObject::Create<RectTransform>("TurnPhone", parent);
    auto& scaler = root->AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({720, 1280});
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    root->AddComponent<Canvas>().SetSortingOrder(1000);
    auto& turn = root->AddComponent<UITurnPhone>();

    Transform* self = &root->transform();
    turn.makePicture = [self] {
        GameObject* picture = ThemeKit::Stretch("picture", self);
        // Catches every tap while shown.
        ThemeKit::Picture(picture, "white", ThemeKit::Colour("redDark"));
        Transform* p = &picture->transform();
        // Turned by 90 degrees, the 180 x 320 body is 320 wide and spans x from -350 to -30,
        // inside the 360 units on either side of the centre at the reference width.
        Phone("sideways", p, {-190, 120}, 90, 0.45f);
        GameObject* arrow = ThemeKit::Node("arrow", p, {0, 120}, {110, 110});
        ThemeKit::Picture(arrow, "icon_replay").SetRaycastTarget(false);
        Phone("upright", p, {190, 120}, 0, 1);
        GameObject* ask = ThemeKit::Node("ask", p, {0, -150}, {640, 70});
        ThemeKit::Label(ask, "请把手机竖过来", "title", ThemeKit::Colour("textOnRed"));
        GameObject* why = ThemeKit::Node("why", p, {0, -230}, {640, 50});
        ThemeKit::Label(why, "竖屏游戏，体验更佳", "body", ThemeKit::Colour("goldLight"));
        return picture;
    };
    return root;
}

}  // namespace templates
