#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

// Copies a store's write-ahead log back into the database file on a thread of its own, over a
// connection of its own, so the two disk syncs a checkpoint costs never land in a frame. A
// passive checkpoint never blocks the writer; what it cannot copy yet waits for the next request.
// Once the whole log is copied, a commit of its own starts the log over: that commit syncs the
// log's header, which the game's next write would otherwise do in a frame.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path file);
    // Lets a checkpoint under way finish, then stops.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint; requests made while one is pending or running merge into one more.
    void Request();

private:
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
