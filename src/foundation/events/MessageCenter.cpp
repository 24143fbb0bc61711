/*
 * Keeps two independent tables of handler lists, one per event form, and looks a key up in the
 * table that matches the call. On creates the list on first use, while Emit and Off expect it to
 * exist and otherwise log a warning and return. Emitting a key without argument therefore does not
 * reach handlers that were added for the payload form.
 */
#include "foundation/events/MessageCenter.h"

#include "engine/core/Log.h"

namespace NxaEvents {

void MessageCenter::Init() { ClearAll(); }

MessageCenter::CommonEvent& MessageCenter::GetAddAction0(std::string_view key) {
    auto it = mDicEvents0.find(key);
    // The lookup works on the view; a std::string is built just when the key is new.
    if (it == mDicEvents0.end()) it = mDicEvents0.emplace(std::string(key), CommonEvent{}).first;
    return it->second;
}

MessageCenter::CommonEventWithData& MessageCenter::GetAddAction1(std::string_view key) {
    auto it = mDicEvents1.find(key);
    if (it == mDicEvents1.end()) it = mDicEvents1.emplace(std::string(key), CommonEventWithData{}).first;
    return it->second;
}

void MessageCenter::On(std::string_view key, const GlobalDelegate<>& attachEvent) {
    GetAddAction0(key).AddListener(attachEvent);
}

void MessageCenter::On(std::string_view key, const GlobalDelegate<EventData>& attachEvent) {
    GetAddAction1(key).AddListener(attachEvent);
}

void MessageCenter::Emit(std::string_view key) {
    auto it = mDicEvents0.find(key);
    if (it == mDicEvents0.end()) {
        engine::Log::Warning("[emit]没有这个定义的事件:{}", key);
        return;
    }
    // A copy, so that a handler may forget the event while it runs.
    CommonEvent handlers = it->second;
    // Invokes the local copy, so the table entry may vanish meanwhile.
    handlers.Invoke();
}

void MessageCenter::Emit(std::string_view key, EventData param) {
    auto it = mDicEvents1.find(key);
    if (it == mDicEvents1.end()) {
        engine::Log::Warning("[emit]没有这个定义的事件:{}", key);
        return;
    }
    // Copied as in the other form: Remove or ClearAll called from a handler would otherwise
    // destroy the list being invoked.
    CommonEventWithData handlers = it->second;
    handlers.Invoke(param);
}

void MessageCenter::Off(std::string_view key, const GlobalDelegate<>& attachEvent) {
    auto it = mDicEvents0.find(key);
    if (it == mDicEvents0.end()) {
        engine::Log::Warning("[off]没有这个定义的事件:{}", key);
        return;
    }
    // The entry stays even when its last handler goes, so a later Emit of this key finds it and
    // logs no warning.
    it->second.RemoveListener(attachEvent);
}

void MessageCenter::Off(std::string_view key, const GlobalDelegate<EventData>& attachEvent) {
    auto it = mDicEvents1.find(key);
    if (it == mDicEvents1.end()) {
        engine::Log::Warning("[off]没有这个定义的事件:{}", key);
        return;
    }
    it->second.RemoveListener(attachEvent);
}

// Forgets the key in both forms, handlers included. An unknown key is silently accepted, unlike in
// Off.
void MessageCenter::Remove(std::string_view key) {
    if (auto it = mDicEvents0.find(key); it != mDicEvents0.end()) mDicEvents0.erase(it);
    if (auto it = mDicEvents1.find(key); it != mDicEvents1.end()) mDicEvents1.erase(it);
}

void MessageCenter::ClearAll() {
    mDicEvents0.clear();
    mDicEvents1.clear();
}

}  // namespace NxaEvents
