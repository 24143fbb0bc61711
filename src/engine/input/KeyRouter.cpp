/*
 * Hands each key press of a frame to the registered handlers until one takes it. The handlers sit
 * in one shared table sorted by falling priority; Add puts an entry in and returns a Registration
 * holding its id, whose destruction takes the entry out again. Attach hooks Dispatch onto
 * Input::onFrame, and Detach unhooks it without touching the entries.
 */
#include "engine/input/KeyRouter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/EngineAttachment.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct Entry {
    std::uint64_t id;
    int priority;
    KeyRouter::Handler handler;
};

struct Routes {
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    EngineAttachment listening;
};

Routes& R() {
    static Routes routes;
    return routes;
}

}  // namespace

KeyRouter::Registration& KeyRouter::Registration::operator=(Registration&& o) noexcept {
    if (this != &o) {
        this->~Registration();
        id_ = std::exchange(o.id_, 0);
    }
    return *this;
}

KeyRouter::Registration::~Registration() {
    if (id_ == 0) return;
    std::erase_if(R().entries, [id = id_](const Entry& e) { return e.id == id; });
    id_ = 0;
}

KeyRouter::Registration KeyRouter::Add(int priority, Handler handler) {
    Routes& r = R();
    // Counts up before use, so ids start at 1 and 0 can mean a Registration that owns nothing.
    const std::uint64_t id = ++r.lastId;
    // Stable: among equal priorities the first added is asked first.
    const auto at =
        std::find_if(r.entries.begin(), r.entries.end(), [priority](const Entry& e) { return e.priority < priority; });
    r.entries.insert(at, Entry{id, priority, std::move(handler)});
    return Registration(id);
}

void KeyRouter::Dispatch() {
    for (const InputEvent& e : Input::FrameEvents()) {
        if (e.type != InputEvent::Type::KeyDown) continue;
        // A copy: a handler may add or remove handlers.
        const std::vector<Entry> entries = R().entries;
        for (const Entry& entry : entries) {
            // The copy may be out of date: a handler removed earlier in this press is skipped, and
            // one added during it waits for the next press.
            const bool live = std::any_of(R().entries.begin(), R().entries.end(),
                                          [id = entry.id](const Entry& x) { return x.id == id; });
            if (live && entry.handler && entry.handler(e.key)) break;
        }
    }
}

void KeyRouter::Attach() {
    R().listening.Attach(Input::onFrame(), [] { Dispatch(); });
}

void KeyRouter::Detach() { R().listening.Detach(); }

}  // namespace engine
