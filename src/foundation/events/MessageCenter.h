/*
 * Declares a singleton bus whose overloads select the event form by type: a delegate without
 * parameters goes to one table, a delegate taking EventData to the other. Handlers are added with
 * On, run by Emit and taken out by Off, while Remove and ClearAll drop whole entries.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/events/CallbackList.h"
#include "foundation/events/EventData.h"
#include "foundation/singleton/Singleton.h"

namespace NxaEvents {

// A bus of declared events in two forms: without argument and with an EventData payload. A key
// is declared for a form once a handler was added in that form.
class MessageCenter : public NxaUtils::Singleton<MessageCenter> {
public:
    using EventData = NxaEvents::EventData;
    using CommonEvent = CallbackList<>;
    using CommonEventWithData = CallbackList<EventData>;

    // Empties both tables, so handlers added before this call are lost.
    void Init();

    void On(std::string_view key, const GlobalDelegate<>& attachEvent);
    void On(std::string_view key, const GlobalDelegate<EventData>& attachEvent);
    // Class template argument deduction turns receiver and member into a GlobalDelegate, whose
    // type then picks one of the two overloads above.
    template <class R, class M>
    void On(std::string_view key, R* receiver, M member) {
        On(key, GlobalDelegate(receiver, member));
    }

    void Emit(std::string_view key);
    void Emit(std::string_view key, EventData param);

    void Off(std::string_view key, const GlobalDelegate<>& attachEvent);
    void Off(std::string_view key, const GlobalDelegate<EventData>& attachEvent);
    template <class R, class M>
    void Off(std::string_view key, R* receiver, M member) {
        Off(key, GlobalDelegate(receiver, member));
    }

    void Remove(std::string_view key);
    void ClearAll();

    // Declares the key if needed. The reference survives later insertions, since unordered_map
    // nodes do not move, but not a Remove of that key or ClearAll.
    CommonEvent& GetAddAction0(std::string_view key);
    CommonEventWithData& GetAddAction1(std::string_view key);

private:
    // Lets the singleton base reach the private constructor.
    friend class NxaUtils::Singleton<MessageCenter>;
    MessageCenter() = default;

    // With is_transparent here and in std::equal_to<>, find accepts a string_view without building
    // a std::string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using Table = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

    Table<CommonEvent> mDicEvents0;
    Table<CommonEventWithData> mDicEvents1;
};

}  // namespace NxaEvents
