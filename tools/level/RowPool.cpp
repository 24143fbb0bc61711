/*
 * Spreads numbered tasks over forked copies of the process, each joined to the parent by two
 * pipes. Run forks the workers, hands each a task, then polls the answer pipes; an answer is
 * stored under its task number and earns its worker the next task. On the wire an answer is a
 * 4-byte task number, an 8-byte length and the bytes, in host layout, since both ends are the same
 * program. Tasks still not handed out at the end run in the parent, which then closes the pipes
 * and reaps its children.
 */
#include "level/RowPool.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "level/ProgressBar.h"

namespace {

// A pipe may take fewer bytes than offered, so the loop goes on from where the last write stopped
// and retries after a signal. Size 0, an empty answer, succeeds without a write.
bool WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// End of file before `size` bytes is a failure, as read then returns 0; a closed task pipe and a
// dead worker both show up this way.
bool ReadAll(int fd, void* data, size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

struct Worker {
    pid_t pid = -1;
    int tasks = -1;    // the parent writes task numbers here
    int answers = -1;  // and reads answers here
    // The task in flight, or -1 when there is none; an answer must carry this same number to be
    // accepted.
    int busyWith = -1;
};

// The worker's loop: a task number in, its answer out, until the pipe closes or says -1.
[[noreturn]] void Serve(int tasks, int answers, const RowPool::Work& work) {
    for (std::int32_t task; ReadAll(tasks, &task, sizeof task) && task >= 0;) {
        const std::string answer = work(task);
        const std::uint64_t size = answer.size();
        if (!WriteAll(answers, &task, sizeof task) || !WriteAll(answers, &size, sizeof size) ||
            !WriteAll(answers, answer.data(), answer.size()))
            break;
    }
    // No destructors or atexit handlers of the parent's state run in the worker.
    std::fflush(nullptr);
    _exit(0);
}

}  // namespace

int RowPool::DefaultJobs() {
    cpu_set_t set;
    // The affinity mask counts first: a process confined to 2 of 8 processors gets 2.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<std::string> RowPool::Run(int count, int jobs, const Work& work, ProgressBar* bar, int* failed) {
    std::vector<std::string> answers(static_cast<size_t>(std::max(0, count)));
    int lost = 0, done = 0;
    if (failed) *failed = 0;
    if (bar) bar->Show(0, count);
    if (jobs <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) {
            answers[static_cast<size_t>(i)] = work(i);
            if (bar) bar->Show(++done, count);
        }
        return answers;
    }
    // A worker gone mid-write must not end the parent.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    // Output still buffered would be copied by fork and written a second time by the worker's own
    // flush.
    std::fflush(nullptr);
    std::vector<Worker> workers;
    for (int w = 0; w < std::min(jobs, count); ++w) {
        int down[2], up[2];
        if (pipe(down) != 0) break;
        if (pipe(up) != 0) {
            close(down[0]), close(down[1]);
            break;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            close(down[0]), close(down[1]), close(up[0]), close(up[1]);
            break;
        }
        if (pid == 0) {
            close(down[1]);
            close(up[0]);
            // The fork also copied the parent's ends of the earlier workers' pipes. Left open
            // here, they would keep those workers from seeing end of file when the parent closes
            // its own.
            for (const Worker& other : workers) close(other.tasks), close(other.answers);
            Serve(down[0], up[1], work);
        }
        close(down[0]);
        close(up[1]);
        workers.push_back({pid, down[1], up[0], -1});
    }
    int next = 0;
    auto give = [&](Worker& w) {
        // With 3 tasks and 2 workers, 0 and 1 go out first, the first to answer gets 2, and the
        // other gets -1, which ends its loop.
        std::int32_t task = next < count ? next++ : -1;
        if (!WriteAll(w.tasks, &task, sizeof task) || task < 0) {
            if (task >= 0) --next;  // taken back; another worker gets it
            close(w.tasks);
            w.tasks = -1;
            w.busyWith = -1;
            return;
        }
        w.busyWith = task;
    };
    for (Worker& w : workers) give(w);
    if (workers.empty()) {
        // No worker could be started: the work is done here.
        for (; next < count; ++next) {
            answers[static_cast<size_t>(next)] = work(next);
            if (bar) bar->Show(++done, count);
        }
    }
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<Worker*> owners;
        for (Worker& w : workers) {
            if (w.answers < 0 || w.busyWith < 0) continue;
            fds.push_back({w.answers, POLLIN, 0});
            // The pointer stays good because `workers` no longer grows once the forking is over.
            owners.push_back(&w);
        }
        if (fds.empty()) break;
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].revents == 0) continue;
            Worker& w = *owners[i];
            std::int32_t task = -1;
            std::uint64_t size = 0;
            std::string answer;
            bool ok = ReadAll(w.answers, &task, sizeof task) && ReadAll(w.answers, &size, sizeof size);
            if (ok) {
                answer.resize(size);
                ok = ReadAll(w.answers, answer.data(), size);
            }
            if (!ok || task != w.busyWith) {
                // The worker died on this task: it answers nothing.
                ++lost;
                ++done;
                close(w.answers);
                w.answers = -1;
                if (w.tasks >= 0) close(w.tasks);
                w.tasks = -1;
                w.busyWith = -1;
            } else {
                answers[static_cast<size_t>(task)] = std::move(answer);
                ++done;
                give(w);
            }
            if (bar) bar->Show(done, count);
        }
    }
    // Tasks never handed out because every worker died are done here.
    for (; next < count; ++next) {
        answers[static_cast<size_t>(next)] = work(next);
        if (bar) bar->Show(++done, count);
    }
    for (Worker& w : workers) {
        if (w.tasks >= 0) close(w.tasks);
        // Both ends are closed before the wait, so a worker still blocked on a pipe is released
        // and can exit.
        if (w.answers >= 0) close(w.answers);
        int status = 0;
        while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    sigaction(SIGPIPE, &before, nullptr);
    if (failed) *failed = lost;
    return answers;
}
