/*
 * Gives each test a freshly reset engine and a text record of what its objects did. A test builds
 * objects with Make, attaches a Recorder through Record, advances frames with driver and compares
 * journal.Take() with the lines it expects. Recorders write to the fixture's one journal by
 * reference, so the journal has to outlive them. Take empties the journal, so each check covers
 * just what happened since the last one.
 */
#pragma once
// Shared by the engine tests: a fresh engine per test, a 60 fps fixed-step driver, a log capture and
// a component that writes its lifecycle calls into a journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace enginetest {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Writes "<object>.<callback>" for each lifecycle call; optional actions run inside a callback.
class Recorder : public engine::Component {
public:
    explicit Recorder(Journal& journal, std::string tag = {}) : journal_(journal), tag_(std::move(tag)) {}

    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    bool recordUpdates = true;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override {
        if (recordUpdates)
            Note("Update", onUpdate);
        else if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override {
        if (recordUpdates)
            Note("LateUpdate", onLateUpdate);
        else if (onLateUpdate)
            onLateUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    // The line is written before the action runs, so whatever the action causes is listed after
    // its own callback.
    void Note(const char* what, const std::function<void(Recorder&)>& action) {
        journal_.Add(name() + tag_ + "." + what);
        if (action) action(*this);
    }
    Journal& journal_;
    std::string tag_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine::Engine::Reset(); }
    // The destructor body runs before the members are destroyed, so recorders torn down by this
    // reset can still write to journal.
    ~EngineTest() override { engine::Engine::Reset(); }

    engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
    Recorder& Record(engine::GameObject* go, std::string tag = {}) {
        return go->AddComponent<Recorder>(journal, std::move(tag));
    }

    engine::FixedStepDriver driver{1.0f / 60.0f};
    engine::LogCapture log;
    Journal journal;
};

}  // namespace enginetest
