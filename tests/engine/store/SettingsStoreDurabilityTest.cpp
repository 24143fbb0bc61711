// The store's checkpoint thread: under ThreadSanitizer too.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// A record of about 4 KB whose content says which write it came from, so a torn or mixed value
// cannot pass for a whole one.
std::string Record(int generation) {
    std::string text = "{\"generation\":" + std::to_string(generation) + ",\"pad\":\"";
    text.append(4000, static_cast<char>('a' + generation % 26));
    return text + "\"}";
}

// Child: writes generations first..last, telling the parent (one byte each) after each Set
// returned; then waits to be killed.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int writeFd, int first, int last) {
    SettingsStore store(file);
    for (int g = first; g <= last; ++g) {
        if (!store.SetString("record", Record(g)) || !store.SetInt("generation", g)) _exit(3);
        const char done = 1;
        if (write(writeFd, &done, 1) != 1) _exit(4);
    }
    pause();
    _exit(0);
}

struct Child {
    pid_t pid;
    int readFd;
};

Child StartWriter(const std::filesystem::path& file, int first, int last) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, -1};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunWriter(file, fds[1], first, last);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

void Kill(const Child& child) {
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.readFd);
}

TEST(SettingsStoreDurability, AValueIsThereAfterAKillRightAfterSetReturned) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    for (int run = 1; run <= 40; ++run) {
        Child child = StartWriter(file, run, run);
        ASSERT_GT(child.pid, 0);
        char done = 0;
        ASSERT_EQ(read(child.readFd, &done, 1), 1) << "writer failed in run " << run;
        Kill(child);

        SettingsStore store(file);
        ASSERT_EQ(store.GetString("record"), Record(run)) << "run " << run;
        ASSERT_EQ(store.GetInt("generation"), run) << "run " << run;
    }
}

// Starts a writer past `confirmed`, kills it once `wait` of its writes were confirmed, and reopens:
// what was confirmed must be there, and the record a whole one. `confirmed` becomes what was found.
void KillAfterConfirmedWrites(const std::filesystem::path& file, int run, int batch, int wait, int& confirmed) {
    Child child = StartWriter(file, confirmed + 1, confirmed + batch);
    ASSERT_GT(child.pid, 0);
    for (int i = 0; i < wait; ++i) {
        char done = 0;
        ASSERT_EQ(read(child.readFd, &done, 1), 1) << "run " << run;
        ++confirmed;
    }
    Kill(child);

    SettingsStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    const int generation = store.GetInt("generation", -1);
    // The writer does not wait for the parent's reads, so it may be a few writes ahead of what
    // was confirmed.
    ASSERT_GE(generation, confirmed) << "run " << run;
    const std::string record = store.GetString("record");
    ASSERT_TRUE(record == Record(generation) || record == Record(generation + 1)) << "run " << run;
    confirmed = generation;
}

TEST(SettingsStoreDurability, AKillDuringWritesLeavesTheOldOrTheNewValue) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    int confirmed = 0;
    // Kill after a varying number of confirmed writes, while the next one is under way.
    for (int run = 0; run < 20; ++run)
        ASSERT_NO_FATAL_FAILURE(KillAfterConfirmedWrites(file, run, 1000, 1 + (run * 7) % 5, confirmed));
}

TEST(SettingsStoreDurability, KillsWhileTheLogIsCopiedBackLoseNoConfirmedWrite) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    int confirmed = 0;
    // About three pages a write: hundreds of writes fill the log past a checkpoint, which runs
    // while the writer goes on and is killed.
    for (int run = 0; run < 4; ++run)
        ASSERT_NO_FATAL_FAILURE(KillAfterConfirmedWrites(file, run, 5000, 400 + run * 173, confirmed));
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsStoreDurability, TheLogGoesBackIntoTheFileWhileTheStoreIsOpen) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    SettingsStore store(file);
    // About 1500 pages of log: past the 1000 at which a copy is asked for, short of the 4000 at
    // which the writer would copy it itself. A record in the database file is the thread's work.
    for (int g = 1; g <= 500; ++g) ASSERT_TRUE(store.SetString("record", Record(g)));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Contents(file).find("{\"generation\":") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_NE(Contents(file).find("{\"generation\":"), std::string::npos);
    // Without copies the log would hold every write, about 36 MB after 3000.
    for (int g = 501; g <= 3000; ++g) ASSERT_TRUE(store.SetString("record", Record(g)));
    EXPECT_LT(std::filesystem::file_size(folder / "settings.db-wal"), 20u << 20);
    EXPECT_EQ(store.GetString("record"), Record(3000));
}

}  // namespace
}  // namespace engine
