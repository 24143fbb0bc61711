#pragma once
// The developer console's words. A word runs a method (named, with its owning type, for "help")
// on the words typed after it and answers with text. Registration lives for the process: scene
// components register their words when first activated, and a word registered again takes the
// newer method. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ConsoleCommands {
public:
    using Args = std::vector<std::string>;
    // Returns the answer, one line or several separated by '\n'; may be empty.
    using Method = std::function<std::string(const Args& args)>;
    // Candidates for the first argument, for completion; may be empty.
    using ArgumentNames = std::function<std::vector<std::string>()>;

    struct Command {
        std::string word;
        std::string method;
        std::string owner;
        std::string help;
        Method run;
        ArgumentNames arguments;
    };

    static void Register(Command command);
    static void Register(std::string word, std::string method, std::string owner, std::string help, Method run);
    // A method without arguments, run by name: the answer says it ran.
    static void RegisterStatic(std::string word, std::string method, std::string owner, std::string help,
                               std::function<void()> run);
    static void Unregister(std::string_view word);
    static const Command* Find(std::string_view word);
    // In alphabetical order.
    static std::vector<const Command*> All();
    static std::vector<std::string> Words();

    // The words of a line, split at blanks.
    static Args Split(std::string_view line);
};

}  // namespace engine
