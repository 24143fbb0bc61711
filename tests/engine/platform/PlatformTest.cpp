/*
 * Checks which links may be opened, what the headless backend answers in place of a device, how
 * the current backend is swapped, and how locale names become languages. Links and locales are
 * tables, with one test run for each row. The clipboard and link tests use a backend of their own
 * on the stack. The two install tests change the backend shared by the whole process, so each
 * keeps what Install hands back and puts it in place again before it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/UrlPolicy.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

struct UrlCase {
    const char* url;
    bool openable;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase. Some rows hold line breaks and text-direction marks, which would garble a failure
// message if printed raw.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << testsupport::Escaped(c.url); }

class UrlPolicyTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlPolicyTest, OnlyHttpAndHttpsLinksWithAHost) {
    EXPECT_EQ(UrlPolicy::IsOpenable(GetParam().url), GetParam().openable) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlPolicyTest,
    ::testing::Values(UrlCase{"https://example.com/privacy.html", true}, UrlCase{"http://example.com", true},
                      UrlCase{"HTTPS://Example.com/a?b=c#d", true}, UrlCase{"https://user@example.com:8443/x", true},
                      UrlCase{"https://example.com/$(id)`id`;&|", true}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"ftp://example.com", false},
                      UrlCase{"intent://scan/#Intent;end", false}, UrlCase{"mailto:someone@example.com", false},
                      UrlCase{"example.com", false}, UrlCase{"https:example.com", false}, UrlCase{"https://", false},
                      UrlCase{"https:///path", false}, UrlCase{"https://:80/", false},
                      UrlCase{" https://example.com", false}, UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\nrm -rf", false}, UrlCase{"-https://example.com", false},
                      UrlCase{"", false}, UrlCase{"https://example.com/\u4e2d\u6587", true},
                      UrlCase{"https://example.com/\u202Egpj.exe", false}, UrlCase{"https://exa\u2066mple.com", false},
                      UrlCase{"https://example.com/\u200F", false}, UrlCase{"https://example.com/\xC2\x85x", false},
                      UrlCase{"https://example.com/\xC0\xAF", false}),
    testsupport::ReadableName());

TEST(Platform, OpenUrlHandsOnAllowedLinksAndRefusesTheRest) {
    HeadlessPlatform platform;
    LogCounter log;
    EXPECT_TRUE(platform.OpenURL("https://example.com/rules"));
    EXPECT_FALSE(platform.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(platform.OpenURL("javascript:alert(1)"));
    EXPECT_TRUE(platform.OpenURL("http://example.com/agreement"));
    // Only the accepted links are recorded, in the order they were opened.
    EXPECT_EQ(platform.OpenedUrls(),
              (std::vector<std::string>{"https://example.com/rules", "http://example.com/agreement"}));
    // One error for each of the two refusals, none for the accepted links.
    EXPECT_EQ(log.Errors("Refused to open"), 2);
}

TEST(Platform, HeadlessClipboardAndDeviceFacts) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.GetClipboard(), "");
    // Tabs inside the text must come back unchanged.
    platform.SetClipboard("6\tL\t4x4:1111");
    EXPECT_EQ(platform.GetClipboard(), "6\tL\t4x4:1111");

    EXPECT_EQ(platform.ScreenSize(), (PixelSize{720, 1280}));
    // Until one is set, the safe area is the whole screen, and it follows a change of size.
    EXPECT_EQ(platform.SafeArea(), (PixelRect{0, 0, 720, 1280}));
    platform.SetScreenSize({1080, 2400});
    EXPECT_EQ(platform.SafeArea(), (PixelRect{0, 0, 1080, 2400}));
    platform.SetSafeArea({0, 102, 1080, 2190});
    EXPECT_EQ(platform.SafeArea(), (PixelRect{0, 102, 1080, 2190}));
    // A new screen size drops the safe area set before it, so SetSafeArea has to come after
    // SetScreenSize.
    platform.SetScreenSize({720, 1280});
    EXPECT_EQ(platform.SafeArea(), (PixelRect{0, 0, 720, 1280}));

    platform.SetDeviceModel("iPhone10,3");
    EXPECT_EQ(platform.DeviceModel(), "iPhone10,3");
    platform.SetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(platform.Language(), SystemLanguage::ChineseSimplified);
    EXPECT_FALSE(platform.AppVersion().empty());

    EXPECT_FALSE(platform.QuitRequested());
    // Quit only records the request and returns; the process goes on.
    platform.Quit();
    EXPECT_TRUE(platform.QuitRequested());
}

TEST(Platform, InstallSwapsTheCurrentBackend) {
    auto mine = std::make_unique<HeadlessPlatform>();
    // Taken before the move, since mine is empty once Install owns the backend.
    HeadlessPlatform* raw = mine.get();
    raw->SetDeviceModel("test-device");
    auto previous = Platform::Install(std::move(mine));
    EXPECT_EQ(&Platform::Current(), raw);
    EXPECT_EQ(Platform::Current().DeviceModel(), "test-device");
    // Holding the returned backend keeps raw pointing at a live object for the comparisons below.
    auto back = Platform::Install(std::move(previous));
    EXPECT_EQ(back.get(), raw);
    EXPECT_NE(&Platform::Current(), raw);
}

TEST(Platform, InstallingNothingGivesAFreshHeadlessBackend) {
    // Null is a valid argument: a headless backend with its default device model takes over, so
    // Current() still has something to return.
    auto previous = Platform::Install(nullptr);
    EXPECT_EQ(Platform::Current().DeviceModel(), "Headless");
    Platform::Install(std::move(previous));
}

struct LocaleCase {
    const char* locale;
    SystemLanguage language;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << testsupport::Escaped(c.locale); }

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, MapsToTheDeviceLanguage) {
    EXPECT_EQ(LanguageFromLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// For Chinese, the region or the script tag picks the variant: CN, SG and Hans give simplified,
// TW, HK and Hant traditional. Underscore and hyphen both separate. An encoding after the dot, a
// modifier after @ and further languages after a colon do not count, so "ja_JP:en" is Japanese.
// "C", "POSIX" and an empty name carry no language.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleTest,
    ::testing::Values(LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh-Hans", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-Hant-TW", SystemLanguage::ChineseTraditional},
                      LocaleCase{"en_US.UTF-8", SystemLanguage::English},
                      LocaleCase{"pt_BR", SystemLanguage::Portuguese}, LocaleCase{"de_DE@euro", SystemLanguage::German},
                      LocaleCase{"ja_JP:en", SystemLanguage::Japanese}, LocaleCase{"it_IT", SystemLanguage::Italian},
                      LocaleCase{"C", SystemLanguage::Unknown}, LocaleCase{"POSIX", SystemLanguage::Unknown},
                      LocaleCase{"", SystemLanguage::Unknown}),
    testsupport::ReadableName());

TEST(SystemLanguageNames, AreReadable) {
    EXPECT_EQ(ToString(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(ToString(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
}  // namespace engine
