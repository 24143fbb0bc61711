#pragma once
// Answers the game waits for from outside its frame loop (an SDK answering on its own threads in
// real time). On the simulated clock the frame loop holds game time while one is awaited, so a
// headless run counts play time as a player would and comes out the same on every run.
#include <chrono>

namespace engine {

class AwaitedAnswers {
public:
    // A request was sent whose answer is to come.
    static void Expect();
    // An answer came (from any thread); one awaited answer fewer, never below none.
    static void Arrived();
    static int Pending();
    // Blocks until nothing is awaited or `timeout` has passed; true when nothing is awaited.
    static bool WaitForNone(std::chrono::milliseconds timeout);
    // Forgets every awaited answer (one that never came).
    static void Clear();
};

}  // namespace engine
