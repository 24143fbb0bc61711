#pragma once
// The developer console's behaviour without its window: whether it is open, the lines it lists,
// the typed-line history, completion of words and running a typed line. It registers its own
// words ("help", "clear", "show", "hide") and takes them away when it goes.
#include <string>
#include <vector>

#include "engine/console/ConsoleHistory.h"
#include "engine/console/ConsoleLog.h"
#include "engine/core/Signal.h"

namespace engine {

class DevConsole {
public:
    struct Completion {
        std::string line;                     // the line after completion
        std::vector<std::string> candidates;  // more than one: what the typed part could become
    };

    DevConsole();
    ~DevConsole();
    DevConsole(const DevConsole&) = delete;
    DevConsole& operator=(const DevConsole&) = delete;

    // Lists the line, runs its first word with the others as arguments and answers in the list,
    // the log and onAnswer(); an unknown word is answered with a one-line hint.
    void Submit(const std::string& line);
    // Completes the word being typed (the command word, or the first argument of a command that
    // names its arguments). Several candidates are also listed.
    Completion Complete(const std::string& line);

    bool IsOpen() const { return open_; }
    void SetOpen(bool open);
    void Toggle() { SetOpen(!open_); }

    ConsoleLog& log() { return log_; }
    ConsoleHistory& history() { return history_; }
    // Each answer line, as it is given (the headless run prints them).
    Signal<const std::string&>& onAnswer() { return onAnswer_; }
    Signal<bool>& onOpenChanged() { return onOpenChanged_; }

private:
    void Answer(const std::string& text, LogLevel level);
    std::string Help(const std::vector<std::string>& args) const;

    ConsoleLog log_;
    ConsoleHistory history_;
    Signal<const std::string&> onAnswer_;
    Signal<bool> onOpenChanged_;
    bool open_ = false;
};

}  // namespace engine
