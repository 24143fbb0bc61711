/*
 * Checks the real-name step before the game starts. RealNameAuthCheck::Run either calls the start
 * callback at once or opens a window and leaves the callback until that window closes, when it
 * also records "RealNameAuth". A fake window passes typed text to the real RealNameAuthForm, which
 * decides whether confirm works. The tests also make sure that the typed texts end up neither in
 * the log nor in the settings.
 */
#include "services/compliance/RealNameAuthCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/LogCapture.h"
#include "services/ads/BaseRPAdManager.h"
#include "services/compliance/RealNameAuthForm.h"
#include "services/compliance/RealNameAuthWindows.h"
#include "support/SharedStoreSandbox.h"

using namespace NxaNative::Compliance;

namespace {

// Both entries are ones the form accepts. The partial entries typed later are beginnings of these,
// so one search can find either.
constexpr const char* kName = "欧阳青松";
constexpr const char* kIDCard = "11010519491231002X";

// The window as the player meets it: two text fields feeding the form, a confirm button that
// works only while the form allows it, and a close that hands back to the caller.
class FakeRealNameWindow : public IRealNameAuthWindow {
public:
    // Clears the form on opening, so texts from an earlier showing cannot enable confirm.
    void Init(std::function<void()> onWindowClose) override {
        ++opened;
        onClose = std::move(onWindowClose);
        form.Reset();
    }
    void TypeName(const std::string& text) { form.OnNameChanged(text); }
    void TypeIDCard(const std::string& text) { form.OnIDCardChanged(text); }
    void PressConfirm() {
        if (!form.CanConfirm()) return;
        // The callback is taken out and the member cleared before the call, because a moved-from
        // std::function has no dependable content. A second press then does nothing, and the
        // callback could open the window again without its new callback being wiped.
        auto callback = std::move(onClose);
        onClose = nullptr;
        if (callback) callback();
    }

    RealNameAuthForm form;
    int opened = 0;
    std::function<void()> onClose;
};

// The plain base manager lets the window open in the other tests; this one answers that the switch
// is off.
class SwitchedOff : public NxaNative::Ads::BaseRPAdManager {
public:
    bool GetYSdkSwitch() override { return false; }
};

class RealNameAuthTest : public testing::Test {
protected:
    void SetUp() override {
        // A small opener that only refers to the fixture's window. The registry owns the opener,
        // while the window stays with the fixture so that tests can type into it.
        struct TheWindow : IRealNameAuthWindows {
            explicit TheWindow(IRealNameAuthWindow& w) : shown(w) {}
            IRealNameAuthWindow& shown;
            IRealNameAuthWindow* Open() override { return &shown; }
        };
        RealNameAuthWindows::Install(std::make_unique<TheWindow>(window));
    }
    // Removes the opener while the window it refers to still exists.
    void TearDown() override { RealNameAuthWindows::Install(nullptr); }

    void RunCheck() {
        RealNameAuthCheck::Run(service, [this] { ++started; });
    }

    // Every byte the settings store left on disk.
    std::string StoreBytes() {
        // Lets go of the shared store before its files are read from disk.
        engine::SettingsStore::ResetShared();
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(settings.Folder())) {
            // Binary mode keeps the bytes as stored, so multi-byte names can be searched for
            // exactly.
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }

    TempSettings settings;
    NxaNative::Ads::BaseRPAdManager service;
    FakeRealNameWindow window;
    int started = 0;
};

TEST_F(RealNameAuthTest, WindowOpensOncePerInstallAndThenTheStartGoesOn) {
    RunCheck();
    ASSERT_EQ(window.opened, 1);
    // The start is held back while the window is open, and nothing is recorded until it is
    // confirmed.
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(settings.Store().HasKey("RealNameAuth"));

    window.TypeName(kName);
    window.TypeIDCard(kIDCard);
    window.PressConfirm();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(settings.Store().GetInt("RealNameAuth", 0), 1);

    // After a restart the stored 1 is found, so the start goes on without a second window.
    settings.Reopen();
    RunCheck();
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(started, 2);
}

TEST_F(RealNameAuthTest, SwitchOffSkipsTheWindow) {
    SwitchedOff off;
    RealNameAuthCheck::Run(off, [this] { ++started; });
    EXPECT_EQ(window.opened, 0);
    EXPECT_EQ(started, 1);
    // A skipped check leaves no record, so the window can still come up once the switch is on.
    EXPECT_FALSE(settings.Store().HasKey("RealNameAuth"));
}

TEST_F(RealNameAuthTest, WithoutAWindowTheStartGoesOnUnrecorded) {
    RealNameAuthWindows::Install(nullptr);  // the window manager's, and there is none
    engine::LogCapture log;
    RunCheck();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // The missing window is logged as an error but not counted as done, so a later run with a
    // window can still ask.
    EXPECT_FALSE(settings.Store().HasKey("RealNameAuth"));
}

TEST_F(RealNameAuthTest, ConfirmWaitsForBothEntries) {
    RunCheck();
    window.PressConfirm();
    window.TypeName(kName);
    window.PressConfirm();
    // Differs from the accepted number in one digit, which its check character no longer fits, so
    // the name alone is not enough.
    window.TypeIDCard("11010519491231003X");
    window.PressConfirm();
    EXPECT_EQ(started, 0);
    window.TypeIDCard(kIDCard);
    // The reverse of the step above: the number is right, but a Latin letter spoils the name.
    window.TypeName("欧阳Q松");
    window.PressConfirm();
    EXPECT_EQ(started, 0);
    window.TypeName(kName);
    window.PressConfirm();
    EXPECT_EQ(started, 1);
}

TEST_F(RealNameAuthTest, TypedTextsReachNoLogAndNoSetting) {
    engine::LogCapture log;
    RunCheck();
    window.TypeName("欧");
    window.TypeName(kName);
    window.TypeIDCard("1101051949");
    window.TypeIDCard(kIDCard);
    window.PressConfirm();
    ASSERT_EQ(started, 1);

    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.text.find(kName), std::string::npos) << entry.text;
        // Ten characters from the start of the number, so both the partial and the full entry
        // would be found.
        EXPECT_EQ(entry.text.find("1101051949"), std::string::npos) << entry.text;
    }
    // The scan itself must see what the store holds.
    settings.Store().SetString("probe", "store-scan-probe");
    const std::string bytes = StoreBytes();
    // Fatal on purpose: if the scan misses a text known to be stored, the searches below would
    // pass without proving anything.
    ASSERT_NE(bytes.find("store-scan-probe"), std::string::npos);
    EXPECT_EQ(bytes.find(kName), std::string::npos);
    EXPECT_EQ(bytes.find("1101051949"), std::string::npos);
    EXPECT_EQ(bytes.find("欧"), std::string::npos);
}

// One change to a field and the state of both marks and of confirm expected right after it.
struct FormStep {
    const char* field;  // "name" or "id"
    const char* text;
    bool errorName;
    bool errorIDCard;
    bool canConfirm;
};

TEST(RealNameAuthForm, MarksFollowEveryChange) {
    RealNameAuthForm form;
    // An untouched form shows no marks although it cannot be confirmed; a mark appears only after
    // a change.
    EXPECT_FALSE(form.ShowErrorName());
    EXPECT_FALSE(form.ShowErrorIDCard());
    EXPECT_FALSE(form.CanConfirm());

    // The rows work on one form and build on each other. "1101" marks the number while the name is
    // still marked from "张x", and "张三" enables confirm only because the full number was entered
    // two rows earlier.
    const FormStep steps[] = {
        {"name", "张", false, false, false},
        {"name", "张x", true, false, false},
        {"id", "1101", true, true, false},
        {"id", kIDCard, true, false, false},
        {"name", "", true, false, false},
        {"name", "张三", false, false, true},
        {"id", "11010519491231002", false, true, false},
        {"id", "110105491231002", false, false, true},
    };
    for (const FormStep& s : steps) {
        // Turned into a string first, since == on two char pointers would compare addresses.
        if (std::string(s.field) == "name") {
            form.OnNameChanged(s.text);
        } else {
            form.OnIDCardChanged(s.text);
        }
        EXPECT_EQ(form.ShowErrorName(), s.errorName) << s.field << " " << s.text;
        EXPECT_EQ(form.ShowErrorIDCard(), s.errorIDCard) << s.field << " " << s.text;
        EXPECT_EQ(form.CanConfirm(), s.canConfirm) << s.field << " " << s.text;
    }
    // Done while the form can be confirmed, so the false that follows must come from the reset.
    form.Reset();
    EXPECT_FALSE(form.CanConfirm());
    EXPECT_FALSE(form.ShowErrorName());
}

}  // namespace
