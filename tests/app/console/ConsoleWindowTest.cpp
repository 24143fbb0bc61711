// The console's window driven as a developer drives it: keys and typed text into the game's
// input, the console open over the game scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/console/ConsoleScene.h"

namespace consoletest {
namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ConsoleScene, AnUnknownWordIsAnsweredWithAOneLineHint) {
    Start();
    struct Case {
        const char* line;
        const char* hint;
    };
    for (const Case c : {Case{"cleer 3", "unknown command \"cleer\"; did you mean clear? \"help\" lists the commands"},
                         Case{"zap", "unknown command \"zap\"; \"help\" lists the commands"}}) {
        log.Clear();
        Enter(c.line);
        auto entries = log.entries();
        // The console's first opening in the process builds its font atlas, and says so.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const auto& e) { return e.text.rfind("Console font atlas built", 0) == 0; }),
                      entries.end());
        ASSERT_EQ(entries.size(), 1u) << c.line;
        EXPECT_EQ(entries[0].level, LogLevel::Warning);
        EXPECT_EQ(entries[0].text, c.hint);
        EXPECT_TRUE(Has(Listed(), std::string("> ") + c.line));
    }
}

TEST_F(ConsoleScene, TabCompletesAWordAndListsTheChoicesWhenThereAreSeveral) {
    Start();
    Backquote();
    Type("h");
    Press(Key::Tab);
    EXPECT_TRUE(Has(Listed(), "help  hide"));
    Type("e");
    Press(Key::Tab);  // "help "
    Type("cl");
    Press(Key::Tab);  // "help cl": "help" names no arguments, nothing changes
    Type("ear");
    Press(Key::Return);
    EXPECT_TRUE(Has(Listed(), "> help clear"));
    EXPECT_EQ(LogCount("clear - empties the console's list (DevConsole.Clear)"), 1u);
}

TEST_F(ConsoleScene, UpAndDownWalkTheHistoryAndGiveBackTheLineBeingTyped) {
    Start();
    Enter("help show");
    Enter("help hide");
    Type("help clear");
    Press(Key::Up);    // help hide
    Press(Key::Up);    // help show
    Press(Key::Up);    // nothing older: stays
    Press(Key::Down);  // help hide
    Press(Key::Down);  // help clear, as it was being typed
    Press(Key::Up);    // help hide
    Press(Key::Return);
    Press(Key::Down);  // a fresh walk has nothing newer
    Press(Key::Up);    // help hide again
    Press(Key::Down);  // back to the empty line
    Type("help help");
    Press(Key::Return);
    std::vector<std::string> sent;
    for (const auto& l : Listed())
        if (l.rfind("> ", 0) == 0) sent.push_back(l.substr(2));
    EXPECT_EQ(sent, (std::vector<std::string>{"help show", "help hide", "help hide", "help help"}));
}

TEST_F(ConsoleScene, ClearEmptiesTheListAndHelpNamesTheConsolesOwnWords) {
    Start();
    Enter("help");
    for (const char* word : {"help", "clear", "show", "hide"}) {
        const auto lines = Listed();
        const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(std::string("  ") + word + " - ", 0) == 0;
        });
        EXPECT_TRUE(named) << word;
    }
    Enter("clear");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"console cleared"}));
    Enter("hide");
    EXPECT_FALSE(console->console().IsOpen());
}

}  // namespace
}  // namespace consoletest
