#pragma once
// Who gets a frame's keys. Handlers are asked in order of priority, highest first, for every key
// press of the frame (key repeats included); the first that takes a key keeps it from the rest.
// A developer console takes keys before the game while it is open; keyboard play comes last.
#include <cstdint>
#include <functional>

#include "engine/input/Key.h"

namespace engine {

class KeyRouter {
public:
    static constexpr int kConsole = 100;
    static constexpr int kGame = 0;
    // True when the key was taken.
    using Handler = std::function<bool(Key key)>;

    // Removes its handler when it goes.
    class Registration {
    public:
        Registration() = default;
        explicit Registration(std::uint64_t id) : id_(id) {}
        Registration(Registration&& o) noexcept : id_(o.id_) { o.id_ = 0; }
        Registration& operator=(Registration&& o) noexcept;
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        std::uint64_t id_ = 0;
    };

    [[nodiscard]] static Registration Add(int priority, Handler handler);
    // The key presses of this frame (Input::FrameEvents), each to the handlers in turn; run from
    // Input::onFrame.
    static void Dispatch();
    // Listens to Input::onFrame(). Called by Engine::Start(), after the UI's event system;
    // Detach() by Engine::Stop(). Handlers stay registered.
    static void Attach();
    static void Detach();
};

}  // namespace engine
