/*
 * Converts input events to single-line JSON objects and back. Line writes the members that belong
 * to the event's type, and Parse reads the same members, so the two switches and the
 * TypeName/TypeOf pair have to change together. Masked text keeps only its kind and its length.
 * Malformed JSON is parsed without exceptions into a value that is not an object; in Parse,
 * missing or mistyped members do throw and are turned into an error message there.
 */
#include "engine/input/InputRecording.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/input/KeyNames.h"
#include "engine/store/Json.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

// Null marks a type that is not recorded; Line answers it with an empty string.
const char* TypeName(Type type) {
    switch (type) {
        case Type::PointerMove: return "move";
        case Type::ButtonDown: return "down";
        case Type::ButtonUp: return "up";
        case Type::Wheel: return "wheel";
        case Type::KeyDown: return "key_down";
        case Type::KeyUp: return "key_up";
        case Type::Text: return "text";
        case Type::Accelerometer: return nullptr;
    }
    return nullptr;
}

std::optional<Type> TypeOf(std::string_view name) {
    // Lists only types that have a name: comparing with a null TypeName would be undefined
    // behaviour, so the accelerometer must stay out.
    for (Type t :
         {Type::PointerMove, Type::ButtonDown, Type::ButtonUp, Type::Wheel, Type::KeyDown, Type::KeyUp, Type::Text})
        if (name == TypeName(t)) return t;
    return std::nullopt;
}

}  // namespace

std::string InputRecording::StartLine(const RecordingStart& start) {
    // Doubled braces are fmt's escape for one literal brace: seed 7 and wall time 1000 give
    // {"type":"start","seed":7,"wall_ms":1000}.
    return fmt::format(R"({{"type":"start","seed":{},"wall_ms":{}}})", start.seed, start.wallMs);
}

std::optional<RecordingStart> InputRecording::ParseStart(std::string_view line) {
    const auto doc = nlohmann::json::parse(line, nullptr, false);
    if (!doc.is_object() || doc.value("type", "") != "start") return std::nullopt;
    const auto seed = doc.find("seed");
    const auto wall = doc.find("wall_ms");
    // The seed is range-checked as 64 bits before it is narrowed, so 4294967296 is refused rather
    // than wrapped to 0. A negative or fractional seed is not an unsigned number and is refused as
    // well. The wall time may be negative.
    if (seed == doc.end() || !seed->is_number_unsigned() || seed->get<std::uint64_t>() > UINT32_MAX ||
        wall == doc.end() || !wall->is_number_integer())
        return std::nullopt;
    return RecordingStart{static_cast<std::uint32_t>(seed->get<std::uint64_t>()), wall->get<std::int64_t>()};
}

std::string InputRecording::Line(const RecordedInput& input) {
    const InputEvent& e = input.event;
    const char* type = TypeName(e.type);
    if (!type) return {};
    // Nine significant digits read back as the same float, so a replay meets the same frames.
    std::string line = fmt::format(R"({{"t":{:.9g},"frame":{},"type":"{}")", input.time, input.frame, type);
    switch (e.type) {
        case Type::PointerMove:
        case Type::ButtonDown:
        case Type::ButtonUp:
            line += fmt::format(R"(,"x":{:.9g},"y":{:.9g})", e.position.x, e.position.y);
            if (e.type != Type::PointerMove) line += fmt::format(R"(,"button":{})", static_cast<int>(e.button));
            break;
        case Type::Wheel: line += fmt::format(R"(,"delta":{:.9g})", e.wheel); break;
        case Type::KeyDown:
        case Type::KeyUp: line += fmt::format(R"(,"key":"{}")", KeyNames::Name(e.key)); break;
        case Type::Text:
            if (!input.masked.empty()) {
                size_t points = 0;
                // Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "aé" is
                // three bytes but counts 2. With the kind "name" the line then gets
                // "masked":"name","length":2, and the typed text itself is never written.
                for (unsigned char c : e.text) points += (c & 0xC0) != 0x80;
                line += fmt::format(R"(,"masked":{},"length":{})", nlohmann::json(input.masked).dump(), points);
            } else {
                line += R"(,"text":)" + nlohmann::json(e.text).dump();
            }
            break;
        case Type::Accelerometer: break;
    }
    return line + "}";
}

std::optional<RecordedInput> InputRecording::Parse(std::string_view line, std::string* error) {
    // Gives every rejection one exit: stores the reason if the caller passed a string and returns
    // nullopt.
    auto fail = [error](std::string why) -> std::optional<RecordedInput> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Measured on the raw text, so a line nested too deep is turned away before a document is
    // built from it.
    if (Json::NestingDepth(line) > Json::kMaxDepth) return fail("nested too deep");
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) return fail("not a JSON object");
    try {
        RecordedInput in;
        in.time = j.at("t").get<float>();
        in.frame = j.value("frame", 0);
        const auto type = TypeOf(j.at("type").get<std::string>());
        if (!type) return fail("unknown type");
        InputEvent& e = in.event;
        e.type = *type;
        switch (e.type) {
            case Type::PointerMove:
            case Type::ButtonDown:
            case Type::ButtonUp: {
                e.position = {j.at("x").get<float>(), j.at("y").get<float>()};
                // Line writes no button for a move, so a missing one reads as 0. The range check
                // has to come before the cast, since Input uses the button as an array index.
                const int button = j.value("button", 0);
                if (button < 0 || button >= kPointerButtonCount) return fail("no such button");
                e.button = static_cast<PointerButton>(button);
                break;
            }
            case Type::Wheel: e.wheel = j.at("delta").get<float>(); break;
            case Type::KeyDown:
            case Type::KeyUp: {
                const auto key = KeyNames::Parse(j.at("key").get<std::string>());
                if (!key) return fail("unknown key");
                e.key = *key;
                break;
            }
            case Type::Text:
                if (j.contains("masked")) {
                    in.masked = j.at("masked").get<std::string>();
                    const int length = j.at("length").get<int>();
                    // Bounds the allocation below, as the length comes straight from the file.
                    if (length < 0 || length > 4096) return fail("masked text of no sensible length");
                    // Stands in for the hidden text with one asterisk per code point, so length 2
                    // gives "**". Passing the result to Line again yields the same kind and
                    // length.
                    e.text.assign(static_cast<size_t>(length), '*');
                } else {
                    e.text = j.at("text").get<std::string>();
                }
                break;
            case Type::Accelerometer: break;
        }
        return in;
    } catch (const nlohmann::json::exception& ex) {
        return fail(std::string("missing or wrong member: ") + ex.what());
    }
}

}  // namespace engine
