/*
 * Fills one gallery page with the components that follow the chosen language: texts, a picture and
 * a sound. Build makes the page and each function fills one cell, or a whole row for the texts. A
 * text starts as a label holding its key, and an I18NText on the same object takes it from there.
 * The picture and the sound instead carry a list with one entry for each of three languages.
 * Captions get the same treatment as the texts, so they change language with the rest.
 */
#include "app/dev/scenes/GalleryI18NPage.h"

#include "app/dev/scenes/GalleryKit.h"
#include "app/templates/ThemeKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/i18n/I18NAudioSource.h"
#include "foundation/i18n/I18NImage.h"
#include "foundation/i18n/I18NText.h"

using namespace engine;
using namespace NxaUtils::I18n;
using templates::ThemeKit;

namespace app {
namespace {

// The key goes in as the label's own text, and the I18NText is added to the same object
// afterwards. The params are the values for that line's text, and stay empty for lines that need
// none.
Text& Line(GameObject* body, const char* name, float y, const std::string& key, std::vector<std::string> params = {}) {
    GameObject* go = ThemeKit::Node(name, &body->transform(), {0, y}, {640, 34});
    Text& t = ThemeKit::Label(go, key, "small", ThemeKit::Colour("brown"));
    go->AddComponent<I18NText>()._params = std::move(params);
    return t;
}

void Texts(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 0, "I18NText", true);
    Line(body, "hello", 54, "^hello");
    Line(body, "params", 18, "^level_left", {"12", "36"});
    Line(body, "quoted", -18, "^quoted");
    Line(body, "missing", -54, "^not_in_any_table");
}

// Wide cells take a whole row, so the texts at 0 use up place 1 as well and this one has to start
// at 2.
void Sections(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 2, "I18NText · section file", true);
    GameObject* go = ThemeKit::Node("about", &body->transform(), {0, 0}, {640, 130});
    Text& t = ThemeKit::Label(go, "^about", "small", ThemeKit::Colour("brown"));
    t.SetLineSpacing(1.1f);
    go->AddComponent<I18NText>();
}

void Picture(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 4, "I18NImage");
    GameObject* go = ThemeKit::Node("picture", &body->transform(), {0, 14}, {90, 90});
    ThemeKit::Picture(go, "icon_star").SetRaycastTarget(false);
    auto& image = go->AddComponent<I18NImage>();
    // The three sprites may differ in shape; this mode ties the size to the height, here 90.
    image.sizeMode = I18NImage::SIZE_MODE::KEEP_HEIGHT;
    image._images = {{LanguageCode::ZH, ThemeKit::Sprite("icon_redpacket")},
                     {LanguageCode::EN, ThemeKit::Sprite("icon_coin")},
                     {LanguageCode::TW, ThemeKit::Sprite("icon_gift")}};
    GalleryKit::Localized(ThemeKit::Node("caption", &body->transform(), {0, -56}, {320, 34}), "^picture", "tiny",
                          ThemeKit::Colour("brown"));
}

void Sound(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 5, "I18NAudioSource");
    GameObject* speaker = ThemeKit::Node("speaker", &body->transform(), {0, 0}, {10, 10});
    auto& source = speaker->AddComponent<AudioSource>();
    Resources& r = Resources::Shared();
    // The source gets no clip of its own here; the clips are listed on the component beside it,
    // one for each language.
    speaker->AddComponent<I18NAudioSource>()._clips = {{LanguageCode::ZH, r.LoadAudioClip("audio/se/coin")},
                                                       {LanguageCode::EN, r.LoadAudioClip("audio/se/click")},
                                                       {LanguageCode::TW, r.LoadAudioClip("audio/se/win")}};
    // The button outlives nothing by itself, so it asks the handle on each press and stays silent
    // if the source is gone.
    Handle<AudioSource> voice(&source);
    GalleryKit::Button("play", &body->transform(), {0, 12}, {160, 60}, "blue", "^play", [voice] {
        if (AudioSource* s = voice.get()) s->Play();
    });
    GalleryKit::Localized(ThemeKit::Node("caption", &body->transform(), {0, -56}, {320, 34}), "^sound", "tiny",
                          ThemeKit::Colour("brown"));
}

}  // namespace

// The two wide cells fill the first two rows, which leaves places 4 and 5 for the picture and the
// sound.
void GalleryI18NPage::Build(Transform* strip) {
    GameObject* page = GalleryKit::Page("i18n", strip, "^page_i18n");
    Texts(page);
    Sections(page);
    Picture(page);
    Sound(page);
}

}  // namespace app
