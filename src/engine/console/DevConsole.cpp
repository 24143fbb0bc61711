/*
 * Turns typed lines into command calls and their results into answer lines. Submit records the
 * line, looks its first word up in ConsoleCommands and hands the returned text, or the failure, to
 * Answer, which splits it. Complete asks the same registry for words and arguments, so a newly
 * registered command can be completed without a change here. The functions registered by the
 * constructor hold this, so the destructor has to unregister them.
 */
#include "engine/console/DevConsole.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <exception>

#include "engine/console/ConsoleCommands.h"

namespace engine {
namespace {

constexpr const char* kOwner = "DevConsole";
// Must name the same words as the constructor registers, since the destructor works from this
// list.
const char* const kOwnWords[] = {"help", "clear", "show", "hide"};

// Case-sensitive. A name shorter than the prefix does not match, and an empty prefix matches all
// names. Sorting puts duplicates side by side for unique, so a name given twice still counts as a
// single match in Complete.
std::vector<std::string> StartingWith(const std::vector<std::string>& names, std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& n : names) {
        if (n.compare(0, prefix.size(), prefix) == 0) out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Needs at least one name. The prefix starts as the first name and shrinks against each: "help"
// and "hide" leave "h".
std::string CommonPrefix(const std::vector<std::string>& names) {
    std::string prefix = names.front();
    for (const std::string& n : names) {
        size_t i = 0;
        while (i < prefix.size() && i < n.size() && prefix[i] == n[i]) ++i;
        prefix.resize(i);
    }
    return prefix;
}

}  // namespace

DevConsole::DevConsole() {
    ConsoleCommands::Register("help", "Help", kOwner, "lists the commands; help WORD tells one",
                              [this](const ConsoleCommands::Args& args) { return Help(args); });
    ConsoleCommands::Register("clear", "Clear", kOwner, "empties the console's list", [this](const auto&) {
        log_.Clear();
        return std::string("console cleared");
    });
    ConsoleCommands::Register("show", "Show", kOwner, "opens the console (for a screenshot of it)",
                              [this](const auto&) {
                                  SetOpen(true);
                                  return std::string("console open");
                              });
    ConsoleCommands::Register("hide", "Hide", kOwner, "closes the console", [this](const auto&) {
        SetOpen(false);
        return std::string("console closed");
    });
}

DevConsole::~DevConsole() {
    for (const char* word : kOwnWords) ConsoleCommands::Unregister(word);
}

void DevConsole::SetOpen(bool open) {
    // Setting the present state again emits nothing; open_ changes before the signal, so listeners
    // that ask IsOpen get the new state.
    if (open == open_) return;
    open_ = open;
    onOpenChanged_.Emit(open);
}

void DevConsole::Answer(const std::string& text, LogLevel level) {
    size_t start = 0;
    // Empty lines are dropped: "a\n\nb" gives "a" and "b". At the last piece end is text.size(),
    // so start passes it and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (!line.empty()) {
            Log::Write(level, line);
            onAnswer_.Emit(line);
        }
        start = end + 1;
    }
}

void DevConsole::Submit(const std::string& line) {
    // Recorded before parsing, so blank and unknown lines are listed too, and "clear" also removes
    // its own typed line.
    log_.Add(ConsoleLog::Kind::Typed, "> " + line);
    history_.Add(line);
    ConsoleCommands::Args args = ConsoleCommands::Split(line);
    if (args.empty()) return;
    const std::string word = args.front();
    args.erase(args.begin());
    const ConsoleCommands::Command* command = ConsoleCommands::Find(word);
    if (!command) {
        // Matching on the first letter alone still helps when the rest is mistyped: "hlep"
        // suggests "help" and "hide".
        const auto close = StartingWith(ConsoleCommands::Words(), word.substr(0, 1));
        std::string hint = fmt::format("unknown command \"{}\"; ", word);
        if (!close.empty()) hint += fmt::format("did you mean {}? ", fmt::join(close, ", "));
        Answer(hint + "\"help\" lists the commands", LogLevel::Warning);
        return;
    }
    // A copy: the method may re-register its own word (a scene it loads registers again).
    const ConsoleCommands::Method run = command->run;
    try {
        Answer(run(args), LogLevel::Info);
    } catch (const std::exception& e) {
        Answer(fmt::format("{} failed: {}", word, e.what()), LogLevel::Error);
    }
}

DevConsole::Completion DevConsole::Complete(const std::string& line) {
    const size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string::npos) return {line, {}};
    const size_t blank = line.find_first_of(" \t", begin);
    std::string head;
    std::string typed;
    std::vector<std::string> names;
    if (blank == std::string::npos) {
        typed = line.substr(begin);
        names = ConsoleCommands::Words();
    } else {
        const ConsoleCommands::Command* command = ConsoleCommands::Find(line.substr(begin, blank - begin));
        if (!command || !command->arguments) return {line, {}};
        // For "load  le" the blank is at 4 and the argument at 6, so head is "load  " and typed is
        // "le". With nothing after the blanks typed is empty and all the arguments are candidates.
        const size_t argBegin = line.find_first_not_of(" \t", blank);
        typed = argBegin == std::string::npos ? std::string() : line.substr(argBegin);
        // Only the first argument is completed.
        if (typed.find_first_of(" \t") != std::string::npos) return {line, {}};
        head = line.substr(0, argBegin == std::string::npos ? line.size() : argBegin);
        names = command->arguments();
    }
    const std::vector<std::string> found = StartingWith(names, typed);
    if (found.empty()) return {line, {}};
    // The added space ends the word, so the next Tab goes on to the argument.
    if (found.size() == 1) return {head + found.front() + " ", {}};
    log_.Add(ConsoleLog::Kind::Note, fmt::format("{}", fmt::join(found, "  ")));
    // All candidates begin with the typed part, so the common prefix never shortens it.
    return {head + CommonPrefix(found), found};
}

std::string DevConsole::Help(const std::vector<std::string>& args) const {
    if (!args.empty()) {
        const ConsoleCommands::Command* c = ConsoleCommands::Find(args.front());
        if (!c) return fmt::format("no command \"{}\"", args.front());
        return fmt::format("{} - {} ({}.{})", c->word, c->help, c->owner, c->method);
    }
    std::string out = "commands (Tab completes, up/down walk the history, ` or F12 closes):";
    for (const ConsoleCommands::Command* c : ConsoleCommands::All())
        out += fmt::format("\n  {} - {}", c->word, c->help);
    return out;
}

}  // namespace engine
