/*
 * Drives the I18N component and the label, picture and sound components that follow it, reading
 * from tables placed in a sandbox. Tests build an I18N with Make, finish its settings, and only
 * then cause its first use through Instance(), setLanguage or a localised component, because that
 * is when the tables are loaded and the starting language is chosen. After that a setLanguage call
 * is the input, and the outcome is read from getValue, from the components, from the saved setting
 * or from the log. Two tests also hand text straight to the parse functions, word table first and
 * section file second.
 */
#include "foundation/i18n/I18N.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18NAudioSource.h"
#include "foundation/i18n/I18NImage.h"
#include "foundation/i18n/I18NText.h"
#include "support/AssetsSandbox.h"
#include "support/EngineSandbox.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"

namespace NxaUtils::I18n {
namespace {

using namespace engine;

constexpr const char* kWords =
    "key\tEN\tZH\tTW\r\n"
    "# a comment line\r\n"
    "\r\n"
    "^ok\tOK\t好的\t好的\r\n"
    "^en_only\tEnglish only\t\t\r\n"
    "^quote\t\"Hi, you\"\t\"你好\"\t\"妳好\"\n"
    "^score\tScore {0} of {1}\t得分 {0}/{1}\t得分 {0}/{1}\n"
    "^lines\tone\\ntwo\t一\\n二\t一\\n二\n"
    "^long\tshort\t短\t短\n"
    "not an entry\tx\ty\tz\n";

// A key stands alone on its line and is followed by CODE, tab, TEXT lines. It shares ^long with
// the word table so that both outcomes can be seen: EN and ZH replace the table's text, while the
// empty TW text does not.
constexpr const char* kSections =
    "^long\n"
    "EN\tA long text\\nover two lines\n"
    "ZH\t一段很长的文字\n"
    "TW\t\n";

class I18NTest : public testing::Test {
protected:
    void SetUp() override {
        platform = testsupport::FreshHeadlessPlatform();
        // The sandbox files carry endings, while Make sets _langWordFile and _langSectionFile to
        // the same paths without them.
        assets.Put("i18n/words.tsv", kWords);
        assets.Put("i18n/sections.txt", kSections);
    }
    void TearDown() override { Platform::Install(nullptr); }

    // The settings are written after AddComponent, so a test can still change more of them on the
    // returned component before I18N is first used.
    I18N& Make(bool save = true, bool keepDebug = false) {
        GameObject* go = GameObject::Create("I18N");
        auto& i = go->AddComponent<I18N>();
        i._langWordFile = "i18n/words";
        i._langSectionFile = "i18n/sections";
        i._LangSave = save;
        i._keepDebugLanguage = keepDebug;
        return i;
    }
    // The text goes in before any I18NText is added, because that component takes its key from the
    // label. The size of 30 and MiddleLeft are the label's own look, to which the font test
    // expects it to return.
    Text& Label(const char* text, int size = 30) {
        GameObject* go = GameObject::Create<RectTransform>("label");
        auto& t = go->AddComponent<Text>();
        t.SetText(text);
        t.SetFontSize(size);
        t.SetAlignment(TextAnchor::MiddleLeft);
        return t;
    }

    // Members are destroyed in reverse order, so the engine outlives the store and the assets.
    // TearDown runs before all of them, which means the platform is uninstalled while the engine
    // still exists.
    EngineSandbox engine;
    SharedStoreSandbox store;
    AssetsSandbox assets;
    HeadlessPlatform* platform = nullptr;
};

TEST_F(I18NTest, WordTableAndSectionFileAnswerEveryLanguageWithFallbacks) {
    platform->SetLanguage(SystemLanguage::ChineseSimplified);
    Make();
    I18N* i = I18N::Instance();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->availableLangs(), (std::vector<LanguageCode>{LanguageCode::EN, LanguageCode::ZH, LanguageCode::TW}));
    struct Case {
        LanguageCode lang;
        const char* key;
        const char* text;
    };
    // Each row is one lookup after a switch to its language. Two kinds of gap differ: a language
    // without a column falls back to English, while an empty cell in an existing column does not.
    // An unknown key gives a message naming the key, but an empty key gives an empty text.
    const Case cases[] = {
        {LanguageCode::ZH, "^ok", "好的"},
        {LanguageCode::EN, "^ok", "OK"},
        {LanguageCode::ZH, "^en_only", " "},   // an empty cell is a space, not the English text
        {LanguageCode::ZH, "^quote", "你好"},  // quotes go without parameters
        {LanguageCode::EN, "^quote", "Hi, you"},
        {LanguageCode::EN, "^lines", "one\ntwo"},
        {LanguageCode::EN, "^long", "A long text\nover two lines"},  // the section file wins
        {LanguageCode::ZH, "^long", "一段很长的文字"},
        {LanguageCode::TW, "^long", "短"},  // an empty section text keeps the table's
        {LanguageCode::RU, "^ok", "OK"},    // no Russian column: English
        {LanguageCode::ZH, "^zz", "Translation missing for ^zz"},
        {LanguageCode::ZH, "", ""},
        {LanguageCode::EN, "not an entry", "Translation missing for not an entry"},
    };
    for (const Case& c : cases) {
        i->setLanguage(c.lang);
        EXPECT_EQ(i->getValue(c.key), c.text) << ToString(c.lang) << " " << c.key;
    }
    i->setLanguage(LanguageCode::ZH);
    // {0} takes "7" and {1} takes "9". In the next check the text has no placeholder at all, yet
    // passing a parameter is enough to keep the quotes that the plain lookup strips.
    EXPECT_EQ(i->getValue("^score", {"7", "9"}, ""), "得分 7/9");
    EXPECT_EQ(i->getValue("^quote", {"x"}, ""), "\"你好\"") << "quotes stay with parameters";
    // Read from the left: {1} becomes b, the doubled braces become a literal {0}, {0} becomes a,
    // and {5} stays as written because there are only two parameters.
    EXPECT_EQ(I18N::Format("{1}{{0}}{0}{5}", {"a", "b"}), "b{0}a{5}");
}

TEST_F(I18NTest, MalformedTablesStopLoadingWithAnError) {
    struct Case {
        const char* words;
        const char* sections;
        const char* logged;
    };
    const Case cases[] = {
        {"key\tEN\tZH\n^a\tA\t甲\n^a\tB\t乙\n", "", "I18N: word table line 3 repeats the key ^a"},
        {"key\tEN\tZH\n^a\tA\n", "", "I18N: word table line 2 has 2 fields, 3 needed: ^a"},
        {"key\tEN\n^a\tA\n", "^a\nXX\ttext\n", "I18N: section file line 2 is not CODE<TAB>TEXT: XX\ttext"},
        {"key\tEN\n^a\tA\n", "^a\nEN text without a tab\n",
         "I18N: section file line 2 is not CODE<TAB>TEXT: EN text without a tab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        I18N& i = Make();
        LogCapture log;
        // The && keeps the section parser from running after a failed word table. The first two
        // cases stop in the table; the other two have a valid one-row table and reach the section
        // text.
        i._parseWordLanguage(c.words) && i._parseSectionLanguage(c.sections);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        // The frame lets the removal finish, so the next case does not start with two I18N
        // objects.
        Destroy(&i.gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(I18NTest, TheLanguageComesFromTheSettingThenTheDeviceThenEnglish) {
    struct Case {
        bool langSave;
        const char* saved;  // null: none
        SystemLanguage device;
        LanguageCode chosen;
    };
    // The chosen language need not have a column in the table, as JP and FR show. With saving off,
    // the stored ZH is ignored and the device decides. An unknown stored name leads to English and
    // not to the device's Chinese.
    const Case cases[] = {
        {true, nullptr, SystemLanguage::Italian, LanguageCode::EN},
        {true, nullptr, SystemLanguage::ChineseTraditional, LanguageCode::TW},
        {true, nullptr, SystemLanguage::Japanese, LanguageCode::JP},  // no column: texts fall back
        {true, "ZH", SystemLanguage::English, LanguageCode::ZH},
        {false, "ZH", SystemLanguage::French, LanguageCode::FR},
        {true, "Klingon", SystemLanguage::ChineseSimplified, LanguageCode::EN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.langSave << " " << (c.saved ? c.saved : "-") << " "
                                        << engine::ToString(c.device));
        // Every case ends with its choice saved, so without this the next case would find a
        // setting where it expects none.
        store.Store().DeleteAll();
        if (c.saved) store.Store().SetString(I18N::GAME_LANG, c.saved);
        platform->SetLanguage(c.device);
        I18N& made = Make(c.langSave);
        // Capturing starts between Make and Instance() because the device language is logged when
        // the choice is made, not when the component is added.
        LogCapture log;
        I18N* i = I18N::Instance();
        ASSERT_EQ(i, &made);
        EXPECT_EQ(i->gameLang(), c.chosen);
        EXPECT_EQ(store.Store().GetString(I18N::GAME_LANG), ToString(c.chosen)) << "the choice is saved";
        // The device is asked when nothing is saved or saving is off. The Klingon case has a saved
        // name, so no such log line is demanded there.
        if (!c.saved || !c.langSave) {
            EXPECT_TRUE(log.Contains(std::string("本机语言是:") + std::string(engine::ToString(c.device))));
        }
        Destroy(&made.gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(I18NTest, AKeptDebugLanguageIgnoresRequestsButStillSavesAndAnnounces) {
    I18N& i = Make(true, true);
    // Set before first use, so that I18N starts with ZH as the debug language to keep.
    i._gameLang = LanguageCode::ZH;
    std::vector<LanguageCode> heard;
    const auto id = I18N::OnLanguageChanged.Connect([&](LanguageCode l) { heard.push_back(l); });
    ASSERT_EQ(I18N::Instance(), &i);
    LogCapture log;
    i.setLanguage(LanguageCode::JP);
    // The event is static and outlives this test, while the listener writes to the local vector.
    // It has to be disconnected before the vector goes.
    I18N::OnLanguageChanged.Disconnect(id);
    EXPECT_EQ(i.gameLang(), LanguageCode::ZH);
    // The log names the requested JP, although the language kept, saved and announced is ZH.
    EXPECT_TRUE(log.Contains("Using Game language,JP"));
    EXPECT_EQ(store.Store().GetString(I18N::GAME_LANG), "ZH");
    // Only the last announcement is compared, so one made while I18N starts does not matter.
    EXPECT_EQ(heard.back(), LanguageCode::ZH);
    EXPECT_FALSE(i.setLanguage("jp")) << "names are exact";
}

TEST_F(I18NTest, LabelsFollowTheLanguageAndBadKeysEmptyThemWithOneWarning) {
    platform->SetLanguage(SystemLanguage::English);
    Make();
    Text& ok = Label("^ok");
    ok.gameObject().AddComponent<I18NText>();
    Text& score = Label("^score");
    // Switched off first so that _params is filled before the component translates. On an active
    // object it would already act inside AddComponent, as it does for the ^ok label.
    score.gameObject().SetActive(false);
    score.gameObject().AddComponent<I18NText>()._params = {"3", "10"};
    score.gameObject().SetActive(true);
    LogCapture log;
    Text& plain = Label("hello");
    plain.gameObject().AddComponent<I18NText>();
    Text& custom = Label("hello");
    GameObject& customObject = custom.gameObject();
    customObject.SetActive(false);
    // The custom key is used in place of the label's text, so "hello" causes no warning here.
    customObject.AddComponent<I18NText>()._customKey = "^ok";
    customObject.SetActive(true);

    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(score.text(), "Score 3 of 10");
    EXPECT_EQ(plain.text(), "");
    EXPECT_EQ(custom.text(), "OK");
    I18N::Instance()->setLanguage(LanguageCode::ZH);
    EXPECT_EQ(ok.text(), "好的");
    EXPECT_EQ(score.text(), "得分 3/10");
    EXPECT_EQ(custom.text(), "好的");
    // Switching off and on makes the component look at its key again. The label must stay empty
    // and the warning must not be repeated.
    plain.gameObject().SetActive(false);
    plain.gameObject().SetActive(true);
    EXPECT_EQ(plain.text(), "");
    int warnings = 0;
    // Each comparison adds 1 when it matches. The count covers both "hello" labels, the language
    // change and the second switching on.
    for (const auto& e : log.entries()) warnings += e.text == "label: Translation key was not found! Found hello";
    EXPECT_EQ(warnings, 1);
}

TEST_F(I18NTest, LanguageFontsChangeLabelsAndEveryChangeStartsFromTheLabelsOwn) {
    platform->SetLanguage(SystemLanguage::English);
    I18N& i = Make();
    i._useCustomFonts = true;
    I18NFonts zh;
    zh.lang = LanguageCode::ZH;
    zh.customFontSizeOffset = true;
    zh.fontSizeOffsetPercent = 25;
    zh.customFontStyle = true;
    zh.fontStyle = FontStyle::Bold;
    zh.customAlignment = true;
    zh.alignment = I18NAlignment::Right;
    // The English entry sets only line spacing, so everything else must come from the label itself
    // and not from the Chinese entry applied before it.
    I18NFonts en;
    en.lang = LanguageCode::EN;
    en.customLineSpacing = true;
    en.lineSpacing = 1.5f;
    i._langFonts = {zh, en};
    std::vector<bool> fontEvents;  // whether an entry came
    const auto id = I18N::OnFontChanged.Connect([&](const I18NFonts* f) { fontEvents.push_back(f != nullptr); });

    Text& label = Label("^ok", 30);
    label.gameObject().AddComponent<I18NText>();
    Text& own = Label("^ok", 30);
    auto& ownText = own.gameObject().AddComponent<I18NText>();
    // This label ignores the global entries, so it stays at 30 in Chinese. Its own TW entry gives
    // 30 - 30 x 50 / 100 = 15.
    ownText._dontOverwrite = true;
    I18NFonts tw = zh;
    tw.lang = LanguageCode::TW;
    tw.fontSizeOffsetPercent = -50;
    ownText._fonts = {tw};

    struct Case {
        LanguageCode lang;
        int size;
        FontStyle style;
        TextAnchor anchor;
        float spacing;
        int ownSize;
    };
    // The order matters, because each row must undo the one before it. 37.5 loses its fraction and
    // becomes 37. Right alignment changes only the side, so MiddleLeft becomes MiddleRight.
    const Case cases[] = {
        {LanguageCode::ZH, 37, FontStyle::Bold, TextAnchor::MiddleRight, 1, 30},  // 30 + 30 x 25 / 100
        {LanguageCode::EN, 30, FontStyle::Normal, TextAnchor::MiddleLeft, 1.5f, 30},
        {LanguageCode::TW, 30, FontStyle::Normal, TextAnchor::MiddleLeft, 1, 15},     // no global entry
        {LanguageCode::EN, 30, FontStyle::Normal, TextAnchor::MiddleLeft, 1.5f, 30},  // TW's own entry goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.lang));
        i.setLanguage(c.lang);
        EXPECT_EQ(label.fontSize(), c.size);
        EXPECT_EQ(label.fontStyle(), c.style);
        EXPECT_EQ(label.alignment(), c.anchor);
        EXPECT_FLOAT_EQ(label.lineSpacing(), c.spacing);
        EXPECT_EQ(own.fontSize(), c.ownSize) << "its own entry only";
    }
    // A language without a global entry is still announced, with a null pointer: that is the false
    // for TW.
    EXPECT_EQ(fontEvents, (std::vector<bool>{true, true, true, false, true}))
        << "the start in English, then each change";
    I18N::OnFontChanged.Disconnect(id);

    i.setLanguage(LanguageCode::ZH);
    Destroy(&label.gameObject());
    engine.RunFrames(1);
    i._useCustomFonts = false;
    fontEvents.clear();
    i.setLanguage(LanguageCode::EN);
    EXPECT_TRUE(fontEvents.empty()) << "no font events without language fonts";
}

TEST_F(I18NTest, PicturesAndSoundsFollowTheLanguageOrTheirDefault) {
    platform->SetLanguage(SystemLanguage::English);
    I18N& i = Make();
    auto sprite = [](const char* name, float w, float h) {
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->rect = {0, 0, w, h};
        return std::shared_ptr<const Sprite>(s);
    };
    // The pictures are compared by pointer, so each needs an object of its own. Their proportions
    // differ so that the size checks can tell them apart.
    const auto base = sprite("base", 10, 10), zh = sprite("zh", 200, 100), tw = sprite("tw", 50, 100);

    GameObject* go = GameObject::Create<RectTransform>("picture");
    // Both objects stay off until their pictures and clips are in place, so the first thing they
    // apply is the full list.
    go->SetActive(false);
    go->GetComponent<RectTransform>()->SetSizeDelta({100, 80});
    auto& img = go->AddComponent<Image>();
    img.SetSprite(base);
    auto& localized = go->AddComponent<I18NImage>();
    localized.sizeMode = I18NImage::SIZE_MODE::KEEP_WIDTH;
    localized._images = {{LanguageCode::ZH, zh}, {LanguageCode::TW, tw}};

    auto zhClip = std::make_shared<AudioClip>();
    auto baseClip = std::make_shared<AudioClip>();
    GameObject* voice = GameObject::Create("voice");
    voice->SetActive(false);
    auto& source = voice->AddComponent<AudioSource>();
    source.SetClip(baseClip);
    voice->AddComponent<I18NAudioSource>()._clips = {{LanguageCode::ZH, zhClip}};
    go->SetActive(true);
    voice->SetActive(true);

    EXPECT_EQ(img.sprite(), base) << "English has no picture: the image's own";
    EXPECT_EQ(source.clip(), baseClip);
    i.setLanguage(LanguageCode::ZH);
    EXPECT_EQ(img.sprite(), zh);
    EXPECT_FLOAT_EQ(go->GetComponent<RectTransform>()->rect().width, 100);
    EXPECT_FLOAT_EQ(go->GetComponent<RectTransform>()->rect().height, 50) << "100 x (100 / 200)";
    EXPECT_EQ(source.clip(), zhClip);
    EXPECT_FALSE(source.isPlaying()) << "replaced, not played";
    // The new mode is picked up at the next language change, which then takes the width of 50 from
    // the picture itself.
    localized.sizeMode = I18NImage::SIZE_MODE::NATIVE_SIZE;
    i.setLanguage(LanguageCode::TW);
    EXPECT_EQ(img.sprite(), tw);
    EXPECT_FLOAT_EQ(go->GetComponent<RectTransform>()->rect().width, 50);
    // Chinese Traditional has a picture but no clip, so the sound returns to the source's own clip
    // while the picture changes. Each component falls back by itself.
    EXPECT_EQ(source.clip(), baseClip);
}

TEST_F(I18NTest, TheShippedTablesLoadWholeInChineseEnglishAndTraditionalChinese) {
    auto read = [](const char* file) {
        // Binary mode hands the parser the line endings exactly as they are stored.
        std::ifstream in(std::string(PP_SOURCE_DIR) + "/assets/i18n/" + file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    };
    const std::string words = read("words.tsv"), sections = read("sections.txt");
    // A file that cannot be opened reads as an empty string, which would leave the key loop below
    // with nothing to check.
    ASSERT_FALSE(words.empty());
    I18N& i = Make();
    LogCapture log;
    EXPECT_TRUE(i._parseWordLanguage(words));
    EXPECT_TRUE(i._parseSectionLanguage(sections));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(i.availableLangs(), (std::vector<LanguageCode>{LanguageCode::EN, LanguageCode::ZH, LanguageCode::TW}));
    std::istringstream lines(words);
    std::vector<std::string> keys;
    // The keys are collected without the parser, by the same rule of a leading ^ and a first tab,
    // so a row the parser drops shows up as a missing translation.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '^') keys.push_back(line.substr(0, line.find('\t')));
    for (LanguageCode lang : {LanguageCode::EN, LanguageCode::ZH, LanguageCode::TW}) {
        i.setLanguage(lang);
        for (const std::string& key : keys) {
            const std::string text = i.getValue(key);
            EXPECT_EQ(text.find("Translation missing"), std::string::npos) << key;
            // A single space is what an empty cell returns, so this finds untranslated cells.
            // ^en_only is exempt outside English because it is meant to be empty there.
            if (key != "^en_only" || lang == LanguageCode::EN) {
                EXPECT_NE(text, " ") << key << " " << ToString(lang);
            }
        }
    }
    // Guards against the loops passing because hardly any keys were found.
    EXPECT_GT(keys.size(), 20u);
    i.setLanguage(LanguageCode::ZH);
    EXPECT_NE(i.getValue("^about").find('\n'), std::string::npos) << "the section file's text over two lines";
}

}  // namespace
}  // namespace NxaUtils::I18n
