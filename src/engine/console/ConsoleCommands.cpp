/*
 * Keeps the console's words in one sorted map, filled by the Register overloads, which all end in
 * the first one. Find and All hand out pointers into that map, so they last only until the word is
 * unregistered. Registering a word again replaces the command in place, and such pointers then
 * show the new one.
 */
#include "engine/console/ConsoleCommands.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Created on first call, so words can be registered during static initialisation. The std::less<>
// comparator allows lookup by string_view without building a string.
std::map<std::string, ConsoleCommands::Command, std::less<>>& Table() {
    static std::map<std::string, ConsoleCommands::Command, std::less<>> table;
    return table;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

void ConsoleCommands::Register(Command command) {
    if (command.word.empty() || !command.run) return;
    // The key is a copy because the command, its word included, is moved into the map.
    std::string word = command.word;
    Table().insert_or_assign(std::move(word), std::move(command));
}

void ConsoleCommands::Register(std::string word, std::string method, std::string owner, std::string help, Method run) {
    Register(Command{std::move(word), std::move(method), std::move(owner), std::move(help), std::move(run), {}});
}

void ConsoleCommands::RegisterStatic(std::string word, std::string method, std::string owner, std::string help,
                                     std::function<void()> run) {
    // Checked here because the lambda below is never empty and would pass the check in Register.
    if (!run) return;
    // Built before owner and method are moved away; owner "Shop" and method "Reset" give "ran
    // Shop.Reset".
    std::string answer = "ran " + owner + "." + method;
    Register(std::move(word), std::move(method), std::move(owner), std::move(help),
             [run = std::move(run), answer = std::move(answer)](const Args&) {
                 run();
                 return answer;
             });
}

void ConsoleCommands::Unregister(std::string_view word) {
    const auto it = Table().find(word);
    if (it != Table().end()) Table().erase(it);
}

const ConsoleCommands::Command* ConsoleCommands::Find(std::string_view word) {
    const auto it = Table().find(word);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<const ConsoleCommands::Command*> ConsoleCommands::All() {
    std::vector<const Command*> all;
    for (const auto& [word, command] : Table()) all.push_back(&command);
    return all;
}

std::vector<std::string> ConsoleCommands::Words() {
    std::vector<std::string> words;
    for (const auto& [word, command] : Table()) words.push_back(word);
    return words;
}

ConsoleCommands::Args ConsoleCommands::Split(std::string_view line) {
    Args words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Blank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !Blank(line[i])) ++i;
        // Blanks at the end of a line leave an empty stretch, which is skipped: "  give  coin "
        // gives "give" and "coin".
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace engine
