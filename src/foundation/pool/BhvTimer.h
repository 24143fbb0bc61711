#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/flow/Task.h"
#include "foundation/events/CallbackList.h"

namespace NxaUtils {

// Calls OnTimeEvents every targetTime seconds of enabled time, targetLoop times (endless when 0
// or less), each cycle optionally jittered by up to ±targetTimeRandom.
class BhvTimer : public engine::Copyable<BhvTimer> {
public:
    bool activeAtStart = true;
    std::string tid;
    int targetLoop = 0;
    float targetTime = 2.0f;
    int loopTime = 0;
    float targetTimeRandom = 0.0f;
    NxaEvents::CallbackList<> OnTimeEvents;

    void StartTimer();
    void StartTimer(float interval, int repeat, float timeRnd);
    // Set up at once, running only after `delay` seconds.
    void DelayStartTimer(float delay, float interval);
    void ResetTime() { curTime = 0; }
    void StopTimer() { _isRunning = false; }
    // curTime / targetTime, not clamped.
    float GetProgress() const { return curTime / targetTime; }

    float CurTime() const { return curTime; }
    float LeftTime() const { return endTime - curTime; }
    bool isRunning() const { return _isRunning; }

protected:
    // Inside a template the fields are set before this runs.
    void Awake() override;
    void Update() override;

private:
    engine::Task RunAfter(float delay);

    float curTime = 0.0f;
    float endTime = 0.0f;
    bool _isRunning = false;
};

}  // namespace NxaUtils
