#pragma once
// Runs many independent tasks in worker processes, so that each has the game's process-wide
// state to itself, and hands their answers back in task order. A worker takes the next task as
// soon as it is done with one, so long tasks do not hold the others up.
#include <functional>
#include <string>
#include <vector>

class ProgressBar;

class RowPool {
public:
    // Runs in a worker; its answer travels back as bytes.
    using Work = std::function<std::string(int task)>;

    // Tasks 0..count-1 over `jobs` workers (1 or fewer: in this process). A task whose worker
    // died answers nothing (empty), and `failed` counts it.
    static std::vector<std::string> Run(int count, int jobs, const Work& work, ProgressBar* bar, int* failed = nullptr);
    // The processors this process may run on.
    static int DefaultJobs();
};
