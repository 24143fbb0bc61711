// The real-name window of the home screen, typed into as a player does: taps on its fields,
// typed text, the confirm button.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScreenScene.h"
#include "engine/core/LogCapture.h"
#include "engine/store/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "play/GameSave.h"
#include "services/compliance/UIPopRealNameAuth.h"
#include "ui/screens/UIGameHome.h"

namespace screentest {
namespace {

// Plays through the real-name window that the home screen opens: taps pick a field, text is typed,
// and the error marks, confirm button and stored flag are read back. Whether OpenHome finds a
// window depends on two things, the static realNameChecked, which stands for one run, and the
// stored "RealNameAuth" setting, which outlasts it. One test follows the checks on the input and
// the start checks held back behind the window; the other searches the log and the stored files
// for the typed texts.
constexpr const char* kName = "欧阳青松";
// Typed in two pieces, of ten and eight characters. The pieces in the tests must change together
// with this value, or the last search looks for a text nobody typed.
constexpr const char* kIDCard = "11010519491231002X";

class RealNameWindowTest : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        GameSave::Data() = {};
        GameSave::Data().level = 3;
        GameSave::Data().firstPlayFlag = true;
        auto economy = std::make_unique<testsupport::ScriptedEconomy>();
        economy->hasGetFirstBigRedpacket = [] { return true; };
        UIEconomy::Install(std::move(economy));
        // A static that outlives the fixture, so it is cleared here and again in TearDown: each
        // test's opening of the home screen must count as the first of a run.
        UIGameHome::realNameChecked = false;
    }
    void TearDown() override {
        UIGameHome::realNameChecked = false;
        ScreenScene::TearDown();
    }

    // The home screen's first opening of the run; the window it opened, if any.
    UIPopRealNameAuth* OpenHome() {
        manager->OpenWindow<UIGameHome>()->Init();
        RunFor(0.5f);
        UIPopRealNameAuth* found = nullptr;
        // Only active children count, so a window that is hidden gives null, just like one that
        // was never opened.
        for (Transform* child : manager->transform().GetChildren())
            if (child->gameObject().activeSelf())
                if (auto* w = child->gameObject().GetComponent<UIPopRealNameAuth>()) found = w;
        return found;
    }
    void Type(UIPopRealNameAuth& window, const std::string& field, const std::string& text) {
        // TypeText names no target, so the tap must come first to focus the field. The text is
        // added to what the field already holds, and the frame lets the field take it in.
        TapOn(window, "content/" + field);
        Input::TypeText(text);
        Frames();
    }
    static bool Shown(UIPopRealNameAuth& window, const std::string& path) {
        return window.transform().Find("content/" + path)->gameObject().activeSelf();
    }
    static bool CanConfirm(UIPopRealNameAuth& window) { return window.buttonYes->IsInteractable(); }
    // Every byte the settings store left in the data folder.
    static std::string StoreBytes() {
        // The shared store is dropped before its files are read, so that its values are on disk;
        // the caller's probe value proves that they are. Only files directly in the folder are
        // read.
        SettingsStore::ResetShared();
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
};

TEST_F(RealNameWindowTest, TheMarksFollowTheTypingAndConfirmGoesOnWithTheStart) {
    UIPopRealNameAuth* window = OpenHome();
    ASSERT_NE(window, nullptr) << "the first opening of an install asks for the real name";
    // The base SetUp clears this flag, so finding it set later means that the start checks have
    // run.
    EXPECT_FALSE(UIEconomy::firstPopDailyFlag()) << "the start checks wait for the window";
    EXPECT_FALSE(CanConfirm(*window));
    EXPECT_FALSE(Shown(*window, "errorName"));
    EXPECT_FALSE(Shown(*window, "errorIDCard"));

    struct Step {
        const char* field;
        const char* typed;
        bool errorName, errorIDCard, canConfirm;
    };
    // Steps build on each other. "Q" makes the name "欧阳Q", which stays marked to the end; the card
    // number is marked at ten characters and cleared at eighteen. Confirm stays off even then
    // because of the name. An empty field shows no mark but still blocks confirming, as the first
    // step shows.
    const Step steps[] = {
        {"name", "欧阳", false, false, false},
        {"name", "Q", true, false, false},  // a Latin letter
        {"idCard", "1101051949", true, true, false},
        {"idCard", "1231002X", true, false, false},
    };
    for (const Step& s : steps) {
        Type(*window, s.field, s.typed);
        EXPECT_EQ(Shown(*window, "errorName"), s.errorName) << s.field << " +" << s.typed;
        EXPECT_EQ(Shown(*window, "errorIDCard"), s.errorIDCard) << s.field << " +" << s.typed;
        EXPECT_EQ(CanConfirm(*window), s.canConfirm) << s.field << " +" << s.typed;
    }
    TapOn(*window, "content/yes");
    EXPECT_FALSE(store.Store().HasKey("RealNameAuth")) << "a greyed-out button does nothing";

    TapOn(*window, "content/name");
    // Press and release both come before the frame, so one character goes: "欧阳Q" becomes "欧阳".
    Input::PressKey(Key::Backspace);
    Input::ReleaseKey(Key::Backspace);
    Frames();
    EXPECT_EQ(window->inputFieldName->text(), "欧阳");
    EXPECT_TRUE(CanConfirm(*window));
    TapOn(*window, "content/yes");
    // A second tap lands while the window is still closing, and the start must go on as usual
    // after it.
    TapOn(*window, "content/yes");
    EXPECT_FALSE(UIEconomy::firstPopDailyFlag()) << "the start goes on once the window has closed";
    RunFor(0.5f);
    EXPECT_EQ(store.Store().GetInt("RealNameAuth", 0), 1);
    EXPECT_TRUE(UIEconomy::firstPopDailyFlag()) << "the start checks ran";
    Frames();
    // Find also returns inactive children, so null means that the window is gone and not just
    // hidden.
    EXPECT_EQ(manager->transform().Find("UIPopRealNameAuth"), nullptr) << "the window goes with its texts";

    // The next run of this install is not asked again.
    store.Reopen();
    // Both statics belong to a single run and are reset by hand, which leaves the reopened store
    // as the only memory of the answer.
    UIEconomy::SetFirstPopDailyFlag(false);
    UIGameHome::realNameChecked = false;
    EXPECT_EQ(OpenHome(), nullptr);
    EXPECT_TRUE(UIEconomy::firstPopDailyFlag());
}

TEST_F(RealNameWindowTest, TypedTextsReachNoLogLineAndNoSetting) {
    // Capturing starts before the window opens, so lines logged while opening, typing and
    // confirming are all covered.
    LogCapture log;
    UIPopRealNameAuth* window = OpenHome();
    ASSERT_NE(window, nullptr);
    Type(*window, "name", kName);
    Type(*window, "idCard", "1101051949");
    Type(*window, "idCard", "1231002X");
    ASSERT_TRUE(CanConfirm(*window));
    TapOn(*window, "content/yes");
    RunFor(1.0f);
    ASSERT_EQ(store.Store().GetInt("RealNameAuth", 0), 1);

    for (const auto& entry : log.entries()) {
        // Looks for the first part of each text and not the whole, so a shortened copy in a log
        // line is found too.
        EXPECT_EQ(entry.text.find("欧阳"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("1101051949"), std::string::npos) << entry.text;
    }
    // The scan must see what the store holds.
    store.Store().SetString("probe", "store-scan-probe");
    const std::string bytes = StoreBytes();
    ASSERT_NE(bytes.find("store-scan-probe"), std::string::npos);
    EXPECT_EQ(bytes.find("欧阳"), std::string::npos);
    EXPECT_EQ(bytes.find("1101051949"), std::string::npos);
    EXPECT_EQ(bytes.find(kIDCard), std::string::npos);
}

}  // namespace
}  // namespace screentest
