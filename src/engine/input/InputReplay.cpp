#include "engine/input/InputReplay.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// The `n`-th character (code point) of `utf8`, counting round again past its end.
std::string Nth(const std::string& utf8, size_t n) {
    std::vector<std::string> chars;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) chars.emplace_back();
        chars.back() += static_cast<char>(c);
    }
    return chars.empty() ? std::string() : chars[n % chars.size()];
}

}  // namespace

std::string InputReplay::StandIn(std::string_view kind) {
    // The sample number of the identity-number standard; a made-up name.
    if (kind == "id") return "11010519491231002X";
    return "测试玩家";
}

InputReplay InputReplay::FromFile(const std::string& file, float reach) {
    std::ifstream in(file);
    if (!in.is_open()) {
        Log::Error("--replay-input: cannot read {}; nothing is replayed", file);
        return InputReplay({});
    }
    std::vector<RecordedInput> inputs;
    std::optional<RecordingStart> start;
    int number = 0;
    // Masked characters in a row of one kind take the stand-in's characters in turn.
    std::string maskedKind;
    size_t maskedAt = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!start && inputs.empty()) {
            start = InputRecording::ParseStart(line);
            if (start) continue;
        }
        std::string error;
        auto input = InputRecording::Parse(line, &error);
        if (!input) {
            Log::Warning("--replay-input: {} line {} skipped: {}", file, number, error);
            continue;
        }
        if (!(input->time <= reach)) {
            Log::Warning("--replay-input: {} line {} skipped: its time {} s is beyond the run's reach ({} s)", file,
                         number, input->time, reach);
            continue;
        }
        if (!input->masked.empty()) {
            if (input->masked != maskedKind) maskedAt = 0;
            maskedKind = input->masked;
            std::string typed;
            const std::string whole = StandIn(maskedKind);
            for (size_t i = 0; i < input->event.text.size(); ++i) typed += Nth(whole, maskedAt++);
            input->event.text = typed;
        } else if (input->event.type == InputEvent::Type::Text) {
            maskedKind.clear();
        }
        // Out of order lines would wait for a time already past: they go in with the one before.
        if (!inputs.empty() && input->time < inputs.back().time) input->time = inputs.back().time;
        inputs.push_back(std::move(*input));
    }
    Log::Info("Replaying {} input events from {}", inputs.size(), file);
    return InputReplay(std::move(inputs), start);
}

void InputReplay::PushUntil(float gameTime) {
    // A hair of slack for the float sums of two runs that took the same steps.
    while (next_ < inputs_.size() && inputs_[next_].time <= gameTime + 1e-5f) Input::Push(inputs_[next_++].event);
}

}  // namespace engine
