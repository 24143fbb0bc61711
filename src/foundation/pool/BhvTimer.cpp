/*
 * Counts frame time towards endTime, fires the event there, then sets the next deadline or stops.
 * Update does nothing until _isRunning is set, which DelayStartTimer leaves to its coroutine.
 */
#include "foundation/pool/BhvTimer.h"

#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "foundation/random/PlatformRandom.h"

namespace NxaUtils {

void BhvTimer::Awake() {
    if (activeAtStart) StartTimer();
}

void BhvTimer::StartTimer() {
    loopTime = 0;
    _isRunning = true;
    endTime = targetTime;
}

void BhvTimer::StartTimer(float interval, int repeat, float timeRnd) {
    endTime = targetTime = interval;
    targetTimeRandom = timeRnd;
    targetLoop = repeat;
    loopTime = 0;
    _isRunning = true;
}

void BhvTimer::DelayStartTimer(float delay, float interval) {
    StartTimer(interval, 1, 0);
    _isRunning = false;
    StartCoroutine(RunAfter(delay));
}

engine::Task BhvTimer::RunAfter(float delay) {
    co_await engine::Wait(delay);
    _isRunning = true;
}

void BhvTimer::Update() {
    if (!_isRunning) return;
    curTime += engine::Time::deltaTime();
    if (curTime < endTime) return;
    curTime = 0;
    ++loopTime;
    // loopTime is already raised here, so listeners read 1 during the first call.
    OnTimeEvents.Invoke();
    if (targetLoop <= 0 || loopTime < targetLoop) {
        endTime = targetTime;
        // Jitter is added to targetTime, not to the previous deadline, so it does not accumulate:
        // 2 s with 0.5 gives 1.5 to 2.5 s.
        if (targetTimeRandom != 0) endTime += PlatformRandom::Range(-1.0f, 1.0f) * targetTimeRandom;
    } else {
        _isRunning = false;
    }
}

}  // namespace NxaUtils
