#pragma once
// The built game as a child process: tests that need what only a fresh process shows (a start
// from nothing, a kill, two runs side by side) start `pairpath` from the test binary's folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace pptest {

inline std::filesystem::path GameBinary() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "pairpath";
}

// Starts the game with these arguments, headless drivers and `env` (NAME=value, ahead of the
// test's own), its output thrown away; the child's id.
inline pid_t SpawnGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
    const std::string binary = GameBinary().string();
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs the game to its end; its exit status (-1 when it did not exit by itself).
inline int RunGame(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
    const pid_t child = SpawnGame(args, extraEnv);
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace pptest
