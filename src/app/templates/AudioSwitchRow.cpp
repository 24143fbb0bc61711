/*
 * Lays out two round buttons with captions around one point, music on the left and sound on the
 * right. Each button carries a grey effect that is handed to `switches`, while its press goes to
 * `toggle`; nothing here sets the starting on or off look.
 */
#include "app/templates/AudioSwitchRow.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/screens/UIAudioSwitches.h"
#include "ui/widgets/UIGrayEffect.h"

using namespace engine;

namespace templates {

void AudioSwitchRow::Make(Transform* panel, Vector2 at, UIAudioSwitches& switches,
                          const std::function<void(const std::string&)>& toggle) {
    struct Item {
        const char* type;
        const char* icon;
        const char* caption;
        float dx;
    };
    // The offsets put the centres 220 apart: with at.x = 0 they lie at -110 and 110.
    for (const Item& item : {Item{"music", "icon_music", "音乐", -110}, Item{"sound", "icon_sound", "音效", 110}}) {
        const std::string type = item.type;
        // The listener holds its own copies of `toggle` and `type`, since it outlives this call.
        Button& b = ThemeKit::IconButton(type, panel, {at.x + item.dx, at.y + 20}, 130, "gold", item.icon,
                                         [toggle, type] { toggle(type); });
        // The whole button greys out while its switch is off.
        auto& grey = b.gameObject().AddComponent<UIGrayEffect>();
        grey.greySprite = ThemeKit::Sprite("button_round_grey");
        if (type == "music") {
            switches.buttonMusic = &grey;
        } else {
            switches.buttonSound = &grey;
        }
        GameObject* caption = ThemeKit::Node("caption", panel, {at.x + item.dx, at.y - 75}, {160, 44});
        ThemeKit::Label(caption, item.caption, "small", ThemeKit::Colour("text"));
    }
}

}  // namespace templates
