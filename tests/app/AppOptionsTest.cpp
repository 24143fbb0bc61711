/*
 * Feeds literal command lines to AppOptions::Parse and checks both of its results: the optional
 * options and the exit code written through the pointer. Accepted lines are checked field by
 * field, including the defaults. Refused lines must give code 2 and a single line on stderr, while
 * help and version also return no options but give code 0 and print to stdout.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

// argv[0] is the program's name, so it is put in front: {"--frames", "0"} is parsed with an argc
// of 3. The list is taken by value, which leaves the caller's row unchanged.
std::optional<AppOptions> Parse(std::vector<const char*> args, int* code) {
    args.insert(args.begin(), "pairpath");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), code);
}

TEST(AppOptions, ScreenshotsPairWithTheirTimesAndWindowSizesAreRead) {
    int code = -1;
    const auto o = Parse(
        {"--headless", "--screenshot", "a.png", "--at", "1.5", "--screenshot", "b.png", "--frames", "120", "--window",
         "360x640", "--speed", "4", "--scene", "EditBoard", "--autoplay", "3", "--autoplay-pace", "2.5"},
        &code);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    // The --at between the two screenshots belongs to the first one.
    ASSERT_EQ(o->shots.size(), 2u);
    EXPECT_EQ(o->shots[0].file, "a.png");
    EXPECT_FLOAT_EQ(o->shots[0].at, 1.5f);
    EXPECT_FLOAT_EQ(o->shots[1].at, 0.0f) << "a screenshot without --at is the first frame";
    EXPECT_EQ(o->frames, 120);
    EXPECT_TRUE(o->windowGiven);
    EXPECT_EQ(o->windowWidth, 360);
    EXPECT_EQ(o->windowHeight, 640);
    EXPECT_FLOAT_EQ(o->speed, 4);
    EXPECT_EQ(o->scene, "EditBoard");
    EXPECT_EQ(o->autoplay, 3);
    EXPECT_FLOAT_EQ(o->autoplayPace, 2.5f);

    // An empty command line shows the defaults.
    const auto plain = Parse({}, &code);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->headless);
    EXPECT_EQ(plain->windowWidth, 450);
    EXPECT_EQ(plain->windowHeight, 800);
    EXPECT_EQ(plain->frames, -1);
    EXPECT_EQ(plain->autoplay, 0);
    EXPECT_FLOAT_EQ(plain->autoplayPace, 1.2f);
    EXPECT_FALSE(plain->safeArea) << "no simulated insets unless asked for";

    const auto notch = Parse({"--safe-area", "88,68,0,12"}, &code);
    // Two optionals are checked: that the line parsed, and that it set insets.
    ASSERT_TRUE(notch && notch->safeArea);
    EXPECT_EQ(*notch->safeArea, (std::array<int, 4>{88, 68, 0, 12})) << "top, bottom, left, right";

    const auto gallery = Parse({"--scene", "Gallery", "--gallery-page", "3", "--language", "TW"}, &code);
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->galleryPage, 3);
    EXPECT_EQ(gallery->language, "TW");
}

TEST(AppOptions, BadCommandLinesStopWithAnErrorAndHelpAndVersionStopCleanly) {
    // The rows cover malformed, out-of-range and missing values, unknown flags and stray
    // arguments. The nan rows matter on their own: comparisons such as nan <= 0 are false, so a
    // plain lower-limit check would let nan through.
    const std::vector<std::vector<const char*>> bad = {
        {"--window", "450"},
        {"--window", "450x"},
        {"--window", "9x9"},
        {"--window", "99999x800"},
        {"--frames", "0"},
        {"--frames", "many"},
        {"--at", "1"},
        {"--speed", "0"},
        {"--at", "-1", "--screenshot", "x.png"},
        {"--no-such-flag"},
        {"--autoplay-pace", "0"},
        {"--safe-area", "88,68,0"},
        {"--safe-area", "88,68,0,-4"},
        {"--safe-area", "top"},
        {"--language", "XX"},
        {"--gallery-page", "-1"},
        {"--speed", "nan"},
        {"--speed", "inf"},
        {"--at", "nan", "--screenshot", "x.png"},
        {"--at", "inf", "--screenshot", "x.png"},
        {"--autoplay-pace", "nan"},
        {"--autoplay-pace", "-inf"},
        {"--open-at", "nan"},
        {"--open-at", "inf"},
        {"--headless", "extra"},
        {"--headless", "--realtime", "--speed", "5"},
    };
    for (const auto& args : bad) {
        // Names the failing row by its first two arguments; "--no-such-flag" has just one.
        SCOPED_TRACE(testing::Message() << args[0] << " " << (args.size() > 1 ? args[1] : ""));
        // Starts at 0 so that the 2 expected below must come from Parse.
        int code = 0;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Parse(args, &code));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2);
        // rfind with position 0 tests for a prefix.
        EXPECT_EQ(err.rfind("pairpath: ", 0), 0u) << err;
        // The first newline must also be the last character. For empty output both sides wrap to
        // npos, so the prefix check above is what catches a missing message.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
    for (const char* flag : {"--help", "--version"}) {
        int code = -1;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Parse({flag}, &code));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0) << flag;
        // Comparing with a std::string compares the characters, not the pointers. Help has to
        // mention --screenshot, version the program's name.
        EXPECT_NE(out.find(flag == std::string("--help") ? "--screenshot" : "pairpath"), std::string::npos);
    }
}

TEST(AppOptions, TheRewardServiceIsLocalOrSdkOrLeftToTheSetting) {
    int code = -1;
    EXPECT_EQ(Parse({}, &code)->rewardService, "");
    EXPECT_EQ(Parse({"--reward-service", "sdk"}, &code)->rewardService, "sdk");
    EXPECT_EQ(Parse({"--reward-service", "local"}, &code)->rewardService, "local");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Parse({"--reward-service", "cloud"}, &code));
    // Collected only to end the two captures; the wording is not checked here.
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
}

}  // namespace
}  // namespace app
