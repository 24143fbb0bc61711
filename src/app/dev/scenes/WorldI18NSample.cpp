/*
 * Sets up the word tables and three things that show the current language: a text mesh, a sprite
 * and a button label. Each carries a localising component next to the component it affects. The
 * button reads the current language from the I18N instance and sets the following one; the world
 * pieces need no link to the button, since the language is shared through that instance.
 */
#include "app/dev/scenes/WorldI18NSample.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "foundation/i18n/I18N.h"
#include "foundation/i18n/I18NSprite.h"
#include "foundation/i18n/I18NText.h"
#include "foundation/i18n/I18NTextMesh.h"

using namespace engine;
using namespace NxaUtils::I18n;
using templates::ThemeKit;

namespace {

constexpr Color kCream{1.0f, 0.965f, 0.894f, 1};

// Steps ZH to EN, EN to TW and TW back to ZH. The default branch also takes a code outside these
// three to ZH, so the button gets back into the cycle from there.
LanguageCode Next(LanguageCode code) {
    switch (code) {
        case LanguageCode::ZH: return LanguageCode::EN;
        case LanguageCode::EN: return LanguageCode::TW;
        default: return LanguageCode::ZH;
    }
}

}  // namespace

void WorldI18NSample::Build(Transform* world, Transform* canvas) {
    GameObject* tables = GameObject::Create("I18N", world);
    auto& i18n = tables->AddComponent<I18N>();
    i18n._langWordFile = "i18n/words";
    i18n._langSectionFile = "i18n/sections";

    GameObject* sign = GameObject::Create("i18n-text-mesh", world);
    sign->transform().SetLocalPosition({-2.2f, 4.2f, 5.0f});
    sign->transform().SetLocalEulerAngles({30, 0, 0});
    auto& mesh = sign->AddComponent<TextMesh>();
    mesh.text = "^hello";
    mesh.fontSize = 36;
    mesh.characterSize = 1.1f;
    mesh.color = kCream;
    auto& localizedMesh = sign->AddComponent<I18NTextMesh>();
    // Each language's own look on the mesh, so the font switch shows too.
    I18NFonts en;
    en.lang = LanguageCode::EN;
    en.customFontStyle = true;
    en.fontStyle = FontStyle::Bold;
    I18NFonts tw;
    tw.lang = LanguageCode::TW;
    tw.customFontSizeOffset = true;
    tw.fontSizeOffsetPercent = 20;
    // ZH has no entry here: just EN turns bold and just TW gets the size offset of 20 percent.
    localizedMesh._fonts = {en, tw};

    GameObject* badge = GameObject::Create("i18n-sprite", world);
    badge->transform().SetLocalPosition({-2.2f, 2.9f, 5.0f});
    badge->transform().SetLocalEulerAngles({30, 0, 0});
    badge->AddComponent<SpriteRenderer>().sprite = ThemeKit::Sprite("icon_star");
    badge->AddComponent<I18NSprite>()._sprites = {{LanguageCode::ZH, ThemeKit::Sprite("icon_redpacket")},
                                                  {LanguageCode::EN, ThemeKit::Sprite("icon_coin")},
                                                  {LanguageCode::TW, ThemeKit::Sprite("icon_gift")}};

    // Without a canvas the table pieces still stand; just the button is left out.
    if (canvas == nullptr) return;
    GameObject* holder = ThemeKit::Anchored("language", canvas, {0.5f, 1}, {0, -120}, {260, 56});
    Button& button = ThemeKit::TextButton("switch", &holder->transform(), {0, 0}, {260, 56}, "blue", "^language", [] {
        if (I18N* i = I18N::Instance()) i->setLanguage(Next(i->gameLang()));
    });
    if (Text* label = button.GetComponentInChildren<Text>()) {
        label->SetFontSize(26);
        label->gameObject().AddComponent<I18NText>();
    }
}
