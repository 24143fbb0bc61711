/*
 * Checks the text form of recorded input and the round trip from recorder to replay. Events are
 * first written and parsed one line at a time, then bad lines must be refused with a reason. The
 * last test records a run to a file, replays that file on the same fixed steps while a second
 * recorder listens, and compares the two recordings. Event, Same and Kinds supply and compare the
 * events for this. The engine's input and clock are shared state, so that test resets the engine
 * before recording, before replaying and at the end.
 */
#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/KeyNames.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

// Leaves every member but the type at its default, so a member that the type does not use still
// compares equal after a round trip.
InputEvent Event(Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

// Floats are compared with ==, on purpose: a replay that is off by the last bit is not the same
// input.
bool Same(const InputEvent& a, const InputEvent& b) {
    return a.type == b.type && a.position == b.position && a.button == b.button && a.wheel == b.wheel &&
           a.text == b.text && a.key == b.key;
}

// The values are awkward ones: 1/3 and 2/3 have no finite decimal form, and the text holds a
// quote, a backslash, a line break and a character outside the 16-bit range, so number formatting
// and escaping are both put to work.
std::vector<InputEvent> Kinds() {
    std::vector<InputEvent> events;
    InputEvent move = Event(Type::PointerMove);
    move.position = {12.25f, 700.125f};
    InputEvent down = Event(Type::ButtonDown);
    down.position = {1.0f / 3, 2.0f / 3};
    down.button = PointerButton::Secondary;
    InputEvent up = Event(Type::ButtonUp);
    up.position = {449, 0};
    up.button = PointerButton::Middle;
    InputEvent wheel = Event(Type::Wheel);
    wheel.wheel = -2.5f;
    InputEvent keyDown = Event(Type::KeyDown);
    keyDown.key = Key::F12;
    InputEvent keyUp = Event(Type::KeyUp);
    keyUp.key = Key::Alpha0;
    InputEvent text = Event(Type::Text);
    text.text = "测试\"\\\n😀";
    return {move, down, up, wheel, keyDown, keyUp, text};
}

TEST(InputRecordingTest, EveryKindOfEventReadsBackAsItWasWritten) {
    for (const InputEvent& e : Kinds()) {
        const RecordedInput in{0.1f + 7.0f / 60, 8, e, {}};
        const std::string line = InputRecording::Line(in);
        ASSERT_FALSE(line.empty());
        // The file is read with getline, so a raw line break from the text event would cut its
        // record in two.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one event, one line";
        const auto back = InputRecording::Parse(line);
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(back->time, in.time) << line;
        EXPECT_EQ(back->frame, 8) << line;
        EXPECT_TRUE(Same(back->event, e)) << line;
    }
    // Walks every key value below Count; two keys sharing one name would fail here, since a name
    // can parse back to only one of them.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        EXPECT_EQ(KeyNames::Parse(KeyNames::Name(static_cast<Key>(k))), static_cast<Key>(k)) << k;
    EXPECT_TRUE(InputRecording::Line({0, 0, Event(Type::Accelerometer), {}}).empty()) << "not recorded";
}

TEST(InputRecordingTest, LinesThatAreNotEventsAreRefusedWithTheirReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // 70,000 nested brackets: a parser that recursed once per bracket without a limit could run
    // out of stack, so the depth has to be refused with an error.
    const std::string deep =
        R"({"t":1,"type":"wheel","delta":)" + std::string(70000, '[') + std::string(70000, ']') + "}";
    for (const Case& c : {Case{"", "not a JSON object"}, Case{"[1,2]", "not a JSON object"},
                          Case{deep.c_str(), "nested too deep"}, Case{R"({"t":1,"type":"jump"})", "unknown type"},
                          Case{R"({"t":1,"type":"key_down","key":"Hyper"})", "unknown key"},
                          Case{R"({"t":1,"type":"down","x":1,"y":2,"button":7})", "no such button"},
                          Case{R"({"type":"wheel","delta":1})", "missing or wrong member"},
                          Case{R"({"t":"soon","type":"wheel","delta":1})", "missing or wrong member"}}) {
        std::string error;
        EXPECT_FALSE(InputRecording::Parse(c.line, &error)) << c.line;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << ": " << error;
    }
}

TEST(InputRecordingTest, ARecordingReplayedOnTheSameStepsFeedsEachEventIntoItsOwnFrame) {
    Engine::Reset();
    // The process id keeps test processes that run at the same time out of each other's files.
    const auto file = std::filesystem::temp_directory_path() / ("pp_input_" + std::to_string(::getpid()) + ".jsonl");
    const auto again = std::filesystem::path(file).replace_extension(".again");
    const std::vector<InputEvent> kinds = Kinds();
    FixedStepDriver driver;
    // The seed is above 2147483647 and the time above 32 bits, so either would be damaged by
    // passing through a signed 32-bit number.
    const RecordingStart start{4000000007u, 1'799'999'999'000};
    {
        // The block ends the recorder's life before the file is read back.
        InputRecorder recorder(file.string(), start);
        ASSERT_TRUE(recorder.ok());
        for (size_t i = 0; i < kinds.size(); ++i) {
            Input::Push(kinds[i]);
            // Gaps of 1, 2 and 3 frames in turn put the events on unevenly spaced frames, so a
            // replay that merely pushed one event per frame would not match.
            driver.RunFrames(static_cast<int>(i % 3) + 1);
        }
    }
    std::ifstream in(file);
    std::string first;
    ASSERT_TRUE(std::getline(in, first));
    const auto opened = InputRecording::ParseStart(first);
    ASSERT_TRUE(opened) << first;
    EXPECT_EQ(opened->seed, start.seed);
    EXPECT_EQ(opened->wallMs, start.wallMs);
    std::vector<RecordedInput> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(*InputRecording::Parse(line));
    ASSERT_EQ(recorded.size(), kinds.size());

    Engine::Reset();
    std::ofstream(file, std::ios::app) << "not an event\n";
    LogCapture log;
    InputReplay replay = InputReplay::FromFile(file.string());
    EXPECT_EQ(replay.size(), kinds.size());
    EXPECT_TRUE(log.ContainsPart("line 9 skipped"));
    ASSERT_TRUE(replay.start());
    EXPECT_EQ(replay.start()->seed, start.seed);
    {
        InputRecorder recorder(again.string(), *replay.start());
        // The limit of 100 frames ends the loop should the replay never finish; the recording
        // itself ran for 13.
        while (!replay.Finished() && Time::frameCount() < 100) {
            // Pushes what falls due by the end of the coming step before running it, so an event
            // enters the frame it was recorded in and not the one after.
            replay.PushUntil(Time::unscaledTime() + driver.step());
            driver.RunFrames(1);
        }
    }
    std::ifstream in2(again);
    ASSERT_TRUE(std::getline(in2, first));
    EXPECT_EQ(first, InputRecording::StartLine(start));
    std::vector<RecordedInput> replayed;
    for (std::string line; std::getline(in2, line);) replayed.push_back(*InputRecording::Parse(line));
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        // Times can be compared exactly because both runs add up the same fixed steps from a reset
        // clock.
        EXPECT_EQ(replayed[i].frame, recorded[i].frame) << i;
        EXPECT_EQ(replayed[i].time, recorded[i].time) << i;
        EXPECT_TRUE(Same(replayed[i].event, recorded[i].event)) << i;
    }
    std::filesystem::remove(file);
    std::filesystem::remove(again);
    Engine::Reset();
}

}  // namespace
}  // namespace engine
