/*
 * Checks that text meshes and sprites in the world follow the language and can return to their own
 * look. A setLanguage call changes the fields of the mesh or renderer; for meshes, Picture() then
 * passes that look to a recording rasterizer, so the tests see both what was set and what was
 * drawn. Objects are filled in while switched off, because the localising components read their
 * surroundings when they come on. The fixture installs the platform, the word table and the
 * rasterizer before an I18N is made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/media/TextRasterizer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "foundation/i18n/I18N.h"
#include "foundation/i18n/I18NSprite.h"
#include "foundation/i18n/I18NTextMesh.h"
#include "support/AssetsSandbox.h"
#include "support/EngineSandbox.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"

namespace NxaUtils::I18n {
namespace {

using namespace engine;

constexpr const char* kWords =
    "key\tEN\tZH\tTW\n"
    "^sign\tWelcome\t欢迎\t歡迎\n"
    "^score\tScore {0}\t得分 {0}\t得分 {0}\n"
    "^en_only\tEnglish only\t\t\n";

// Remembers how the last mesh picture was asked for.
class RecordingRasterizer : public TextRasterizer {
public:
    // Rasterize is const, so the records have to be mutable. Each call overwrites all of them
    // except the counter, which only grows.
    mutable int calls = 0;
    mutable std::vector<TextRun> runs;
    mutable TextStyle style;
    mutable float height = 0;
    std::shared_ptr<Texture> Rasterize(const std::vector<TextRun>& r, const TextLayout& layout,
                                       const TextStyle& s) const override {
        // The arguments are references, so the runs and the style are copied to stay readable
        // after the call.
        ++calls, runs = r, style = s, height = layout.height;
        auto t = std::make_shared<Texture>();
        // The extra pixel keeps the texture from having a zero side when the layout is empty.
        t->width = static_cast<int>(layout.width) + 1;
        t->height = static_cast<int>(layout.height) + 1;
        return t;
    }
};

// Every call makes a new font, so tests compare these by name and not by pointer.
std::shared_ptr<const Font> NamedFont(const char* name) {
    auto f = std::make_shared<Font>();
    f->name = name;
    return f;
}

std::shared_ptr<const Sprite> NamedSprite(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

class I18NWorldTest : public testing::Test {
protected:
    void SetUp() override {
        platform = testsupport::FreshHeadlessPlatform();
        platform->SetLanguage(SystemLanguage::English);
        assets.Put("i18n/words.tsv", kWords);
        auto r = std::make_unique<RecordingRasterizer>();
        // The pointer is taken before the move, which hands ownership to the installed rasterizer.
        // It must not be used once TearDown has installed null.
        raster = r.get();
        TextRasterizer::Install(std::move(r));
    }
    void TearDown() override {
        TextRasterizer::Install(nullptr);
        Platform::Install(nullptr);
    }

    I18N& Make() {
        auto& i = GameObject::Create("I18N")->AddComponent<I18N>();
        i._langWordFile = "i18n/words";
        i._LangSave = true;
        return i;
    }
    // A mesh written with `text`; `ready` runs before the mesh's object is switched on.
    TextMesh& Mesh(const char* name, const char* text, const std::function<void(I18NTextMesh&)>& ready = {}) {
        GameObject* go = GameObject::Create(name);
        // Everything written until the object is switched on counts as the mesh's own look: size
        // 40, LowerLeft and the font "own". The tests expect to get exactly these back.
        go->SetActive(false);
        auto& mesh = go->AddComponent<TextMesh>();
        mesh.text = text;
        mesh.fontSize = 40;
        mesh.anchor = TextAnchor::LowerLeft;
        mesh.font = NamedFont("own");
        auto& localized = go->AddComponent<I18NTextMesh>();
        // The default is an empty function, and calling one would throw.
        if (ready) ready(localized);
        go->SetActive(true);
        return mesh;
    }

    EngineSandbox engine;
    SharedStoreSandbox store;
    AssetsSandbox assets;
    HeadlessPlatform* platform = nullptr;
    RecordingRasterizer* raster = nullptr;
};

TEST_F(I18NWorldTest, TextMeshesShowTheLanguagesTextAndFontAndDrawThem) {
    I18N& i = Make();
    i._useCustomFonts = true;
    const auto zhFont = NamedFont("zh"), twFont = NamedFont("tw");
    I18NFonts zh;
    zh.lang = LanguageCode::ZH;
    zh.font = zhFont;
    zh.customFontSizeOffset = true;
    zh.fontSizeOffsetPercent = 25;
    zh.customFontStyle = true;
    zh.fontStyle = FontStyle::Bold;
    zh.customAlignment = true;
    zh.alignment = I18NAlignment::Center;
    I18NFonts tw;
    tw.lang = LanguageCode::TW;
    tw.font = twFont;
    tw.customLineSpacing = true;
    tw.lineSpacing = 2;
    i._langFonts = {zh, tw};

    TextMesh& sign = Mesh("sign", "^sign");
    // This mesh refuses the global entries and has one entry for TW, which changes only the size:
    // 40 - 40 x 50 / 100 = 20. Text still follows the language, with {0} replaced by 7.
    TextMesh& score = Mesh("score", "^score", [](I18NTextMesh& m) {
        m._params = {"7"};
        m._dontOverwrite = true;  // only its own entry
        I18NFonts small;
        small.lang = LanguageCode::TW;
        small.customFontSizeOffset = true;
        small.fontSizeOffsetPercent = -50;
        m._fonts = {small};
    });

    struct Case {
        LanguageCode lang;
        const char* text;
        const char* font;
        int size;
        FontStyle style;
        TextAnchor anchor;
        float spacing;
        const char* score;
        int scoreSize;
    };
    // English and Russian have no font entry, so they must bring back the mesh's own look after
    // Chinese and TW. The last two rows repeat both entries in reverse order, which would reveal
    // sizes adding up or a style left over from the language before.
    const Case cases[] = {
        {LanguageCode::ZH, "欢迎", "zh", 50, FontStyle::Bold, TextAnchor::LowerCenter, 1, "得分 7", 40},
        {LanguageCode::TW, "歡迎", "tw", 40, FontStyle::Normal, TextAnchor::LowerLeft, 2, "得分 7", 20},
        {LanguageCode::EN, "Welcome", "own", 40, FontStyle::Normal, TextAnchor::LowerLeft, 1, "Score 7", 40},
        {LanguageCode::RU, "Welcome", "own", 40, FontStyle::Normal, TextAnchor::LowerLeft, 1, "Score 7", 40},
        {LanguageCode::TW, "歡迎", "tw", 40, FontStyle::Normal, TextAnchor::LowerLeft, 2, "得分 7", 20},
        {LanguageCode::ZH, "欢迎", "zh", 50, FontStyle::Bold, TextAnchor::LowerCenter, 1, "得分 7", 40},
    };
    float englishHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.lang));
        i.setLanguage(c.lang);
        EXPECT_EQ(sign.text, c.text);
        ASSERT_TRUE(sign.font);
        EXPECT_EQ(sign.font->name, c.font);
        EXPECT_EQ(sign.fontSize, c.size) << "40 + 40 x 25 / 100 in Chinese";
        EXPECT_EQ(sign.fontStyle, c.style);
        EXPECT_EQ(sign.anchor, c.anchor) << "the row stays, the side is the entry's";
        EXPECT_FLOAT_EQ(sign.lineSpacing, c.spacing);
        EXPECT_EQ(score.text, c.score);
        EXPECT_EQ(score.fontSize, c.scoreSize) << "no entry of its own: its own size, not the last language's";
        EXPECT_EQ(score.font->name, "own") << "keeps its font: global changes are not for it";

        // What is drawn is made in that look.
        ASSERT_TRUE(sign.Picture());
        // The style holds a plain pointer, so this checks that the very font now on the mesh was
        // used.
        EXPECT_EQ(raster->style.font, sign.font.get());
        EXPECT_EQ(raster->style.fontSize, c.size);
        // Anchors are numbered in rows of three, so the remainder is the column. It must match the
        // alignment's number, which makes LowerCenter and the centre alignment agree.
        EXPECT_EQ(static_cast<int>(raster->style.align), static_cast<int>(c.anchor) % 3);
        ASSERT_FALSE(raster->runs.empty());
        EXPECT_EQ(raster->runs[0].bold, c.style == FontStyle::Bold);
        if (c.lang == LanguageCode::EN) englishHeight = raster->height;
    }
    // The loop ends in Chinese at size 50. TW has the same size 40 as English, so only the line
    // spacing of 2 can account for the doubled height.
    i.setLanguage(LanguageCode::TW);
    sign.Picture();
    EXPECT_FLOAT_EQ(raster->height, 2 * englishHeight) << "one line at double spacing";

    const int made = raster->calls;
    sign.Picture();
    EXPECT_EQ(raster->calls, made) << "the same look is not made again";

    // Chinese is chosen first because it changes font, size, style and anchor, so all four have
    // something to restore when the component is removed.
    i.setLanguage(LanguageCode::ZH);
    Destroy(sign.gameObject().GetComponent<I18NTextMesh>());
    engine.RunFrames(1);
    EXPECT_EQ(sign.font->name, "own") << "its own look again once the component goes";
    EXPECT_EQ(sign.fontSize, 40);
    EXPECT_EQ(sign.fontStyle, FontStyle::Normal);
    EXPECT_EQ(sign.anchor, TextAnchor::LowerLeft);
    // Removal restores the look but not the text, which stays at the last translation. The score
    // mesh still has its component and moves on to English.
    i.setLanguage(LanguageCode::EN);
    EXPECT_EQ(sign.text, "欢迎") << "no longer translated";
    EXPECT_EQ(score.text, "Score 7");
}

TEST_F(I18NWorldTest, AMeshWithoutAKeyIsEmptiedWithOneWarningAndTakesAKeyWrittenLater) {
    Make();
    LogCapture log;
    TextMesh& plain = Mesh("plain", "hello");
    EXPECT_EQ(plain.text, "");
    // A second pass over the same bad key, which must neither bring back "hello" nor warn again.
    I18N::Instance()->setLanguage(LanguageCode::ZH);
    EXPECT_EQ(plain.text, "");
    int warnings = 0;
    for (const auto& e : log.entries()) warnings += e.text == "plain: Translation key was not found! Found hello";
    EXPECT_EQ(warnings, 1);

    plain.text = "^sign";
    // Writing to the field alone translates nothing; this call makes the component read the new
    // key. The language is still Chinese, hence 欢迎.
    plain.gameObject().GetComponent<I18NTextMesh>()->updateTranslation(true);
    EXPECT_EQ(plain.text, "欢迎");
    TextMesh& missing = Mesh("missing", "^zz");
    EXPECT_EQ(missing.text, "Translation missing for ^zz");
    TextMesh& blank = Mesh("blank", "^en_only");
    EXPECT_EQ(blank.text, " ") << "an empty cell is a space, not the English text";

    GameObject* bare = GameObject::Create("bare");
    // The object is active and has no TextMesh, so the error is logged as soon as the component is
    // added.
    bare->AddComponent<I18NTextMesh>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bare: Text component was not found!"));
}

TEST_F(I18NWorldTest, SpritesFollowTheLanguageOrKeepTheirOwnPicture) {
    I18N& i = Make();
    const auto own = NamedSprite("own"), zh = NamedSprite("zh"), tw = NamedSprite("tw");
    GameObject* go = GameObject::Create("flag");
    go->SetActive(false);
    auto& renderer = go->AddComponent<SpriteRenderer>();
    renderer.sprite = own;
    go->AddComponent<I18NSprite>()._sprites = {{LanguageCode::ZH, zh}, {LanguageCode::TW, tw}};
    go->SetActive(true);

    struct Case {
        LanguageCode lang;
        std::shared_ptr<const Sprite> shown;
    };
    // The last row follows TW, so it shows that a language without a sprite returns to the
    // renderer's own one and does not keep the previous picture.
    const Case cases[] = {
        {LanguageCode::EN, own}, {LanguageCode::ZH, zh}, {LanguageCode::TW, tw}, {LanguageCode::JP, own}};
    for (const Case& c : cases) {
        i.setLanguage(c.lang);
        EXPECT_EQ(renderer.sprite, c.shown) << ToString(c.lang);
    }

    // Switched off it misses a change, and catches up when switched on.
    go->SetActive(false);
    i.setLanguage(LanguageCode::ZH);
    // Cleared while off, so the Chinese sprite below can only come from switching the object on.
    renderer.sprite = nullptr;
    go->SetActive(true);
    EXPECT_EQ(renderer.sprite, zh);

    LogCapture log;
    GameObject::Create("bare")->AddComponent<I18NSprite>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bare: SpriteRenderer component was not found!"));
}

}  // namespace
}  // namespace NxaUtils::I18n
