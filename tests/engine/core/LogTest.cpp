// The one log: levels, the test sink, the file in the data folder, and spdlog calls from other code.
#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Writes lines through Log and spdlog and checks where they arrive: in a LogCapture held in
// memory, or in a file inside a temporary folder. ReadAll brings a finished file back as one
// string for the searches. The tests call CloseFile before they read, so that what the log still
// holds back has been written. The folder, limits and levels belong to the whole program, so a
// test that changes them sets them back for the next.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LogTest, CaptureSeesEachLevelAndTheTextAsWritten) {
    LogCapture log;
    Log::Info("保存成功");
    Log::Warning("level {} of {}", 3, 10);
    // Without arguments the message is plain text and not a format, so the braces come through as
    // written.
    Log::Error("{not a format}");
    // Code that calls spdlog directly reaches the same capture, so its lines can be checked beside
    // the engine's own.
    spdlog::warn("from {} code", "tween");
    auto lines = log.entries();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "保存成功");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "level 3 of 10"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "{not a format}"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "from tween code"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "level 3 of 10"));
    // Looks for a piece of a line: "of 1" is found inside "level 3 of 10".
    EXPECT_TRUE(log.ContainsPart("of 1"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    log.Clear();
    EXPECT_TRUE(log.entries().empty());
}

TEST(LogTest, CaptureHandsOverTheLinesFromAPlace) {
    LogCapture log;
    Log::Info("one");
    Log::Warning("two");
    ASSERT_EQ(log.size(), 2u);
    auto fresh = log.EntriesFrom(1);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].text, "two");
    EXPECT_EQ(fresh[0].level, LogLevel::Warning);
    // A place equal to the number of lines, or far beyond it, gives an empty list, so a reader can
    // keep its last size() and ask again at any time.
    EXPECT_TRUE(log.EntriesFrom(2).empty());
    EXPECT_TRUE(log.EntriesFrom(99).empty());
    Log::Error("three");
    fresh = log.EntriesFrom(2);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].text, "three");
    EXPECT_EQ(log.EntriesFrom(0).size(), 3u);
}

TEST(LogTest, CaptureEndsWithItsScope) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Info("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    Log::Info("outer only");
    // The outer capture got the line written while the inner one was alive as well as the later
    // one: captures do not take lines from each other.
    EXPECT_EQ(outer.entries().size(), 2u);
}

TEST(LogTest, FileInTheDataFolderGetsEveryLine) {
    TempFolder tmp;
    ASSERT_TRUE(Log::SetFileFolder(tmp / "data"));
    EXPECT_EQ(Log::filePath(), tmp / "data" / "pairpath.log");
    Log::Info("first line");
    Log::Error("broken record");
    ASSERT_TRUE(Log::SetFileFolder(tmp / "other"));  // moves the file
    Log::Info("second file");
    Log::CloseFile();
    // With the file closed this line must not turn up in either file, which the last check
    // confirms for the second.
    Log::Info("stderr only");
    EXPECT_TRUE(Log::filePath().empty());

    std::string first = ReadAll(tmp / "data" / "pairpath.log");
    EXPECT_NE(first.find("[info] first line"), std::string::npos);
    EXPECT_NE(first.find("[error] broken record"), std::string::npos);
    EXPECT_EQ(first.find("second file"), std::string::npos);
    std::string second = ReadAll(tmp / "other" / "pairpath.log");
    EXPECT_NE(second.find("second file"), std::string::npos);
    EXPECT_EQ(second.find("stderr only"), std::string::npos);
}

TEST(LogTest, UnopenableFolderIsReportedAndLoggingGoesOn) {
    TempFolder tmp;
    // A regular file stands where a folder is needed, so "data" cannot be created beneath it. This
    // fails for any user, unlike a folder without write permission.
    std::ofstream(tmp / "plain-file") << "x";
    LogCapture log;
    EXPECT_FALSE(Log::SetFileFolder(tmp / "plain-file" / "data"));
    EXPECT_TRUE(log.ContainsPart("could not be opened"));
    EXPECT_TRUE(Log::filePath().empty());
    Log::Info("still here");
    EXPECT_TRUE(log.Contains("still here"));
}

TEST(LogTest, ALineRepeatedEveryFrameIsWrittenOnceAndCounted) {
    TempFolder tmp;
    ASSERT_TRUE(Log::SetFileFolder(tmp / "data"));
    LogCapture log;
    // Two lines alternating, as a bot tapping a button that does nothing and the game refusing.
    for (int frame = 0; frame < 5000; ++frame) {
        // Because the two lines alternate, neither equals the line just before it; comparing with
        // the previous line alone would fold nothing.
        Log::Info("taps \"start\" on Home");
        Log::Error("level -1 has no row in the level table; not started");
    }
    Log::Info("something else");
    Log::CloseFile();
    // 5000 frames of two lines and one more make 10001.
    EXPECT_EQ(log.entries().size(), 10001u) << "a capture still sees every line";

    const std::string text = ReadAll(tmp / "data" / "pairpath.log");
    std::istringstream lines(text);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // The first of each repeated line, the line "something else" and two counts. Each count is
    // 4999 because the first of the 5000 was written in full.
    ASSERT_EQ(all.size(), 5u) << text;
    EXPECT_NE(all[0].find("[info] taps \"start\" on Home"), std::string::npos);
    EXPECT_NE(all[1].find("[error] level -1 has no row"), std::string::npos);
    EXPECT_NE(all[2].find("[info] something else"), std::string::npos);
    EXPECT_NE(text.find("[info] … repeated 4999 times: taps \"start\" on Home"), std::string::npos);
    EXPECT_NE(text.find("[error] … repeated 4999 times: level -1 has no row"), std::string::npos);
}

TEST(LogTest, TheFileRotatesAtABoundedSize) {
    TempFolder tmp;
    // The limit has to be set before the file is opened. The defaults are put back straight after,
    // so the open file keeps the small limit and later tests get the usual one.
    Log::SetFileLimit(64 * 1024, 2);
    ASSERT_TRUE(Log::SetFileFolder(tmp / "data"));
    Log::SetFileLimit(Log::kFileBytes, Log::kOldFiles);
    const LogLevel quiet = LogLevel::Error;
    Log::SetStderrLevel(quiet);
    // The number makes each line different, so none is folded as a repeat. At 36 characters or
    // more each, 20000 lines come to over 700000 bytes, well beyond the 196608 that three files
    // may hold.
    for (int i = 0; i < 20000; ++i) Log::Info("distinct line number {} of a long run", i);
    Log::SetStderrLevel(LogLevel::Info);
    Log::CloseFile();
    std::uintmax_t total = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp / "data")) {
        total += entry.file_size();
        ++files;
    }
    // The current file and the two old ones; anything older has been deleted.
    EXPECT_EQ(files, 3);
    EXPECT_LE(total, 3u * 64 * 1024);
    // The newest line must be in the current file, which shows that rotation drops the oldest
    // lines and not the latest.
    EXPECT_NE(ReadAll(tmp / "data" / "pairpath.log").find("distinct line number 19999 "), std::string::npos);
}

}  // namespace
