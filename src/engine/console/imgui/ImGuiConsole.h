#pragma once
// The developer console's window, drawn with Dear ImGui over the game: the log list (levels in
// colour, a text filter, kept at the newest line) above a command line with history (up/down) and
// completion (Tab). Backquote or F12 opens and closes it, Escape closes it. It reads the engine's
// input through the input filter: while it is open it takes every key and all typed text, and
// pointer presses on its window, so the game sees none of them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/ConsoleLog.h"
#include "engine/console/DevConsole.h"
#include "engine/input/InputEvent.h"
#include "engine/media/CanvasViewport.h"

struct ImGuiContext;
struct ImGuiInputTextCallbackData;

namespace engine {

class ConsoleDrawer;

class ImGuiConsole {
public:
    // `fontFile`: a TrueType font with Chinese glyphs; empty or unreadable: ImGui's own (ASCII).
    explicit ImGuiConsole(DevConsole& console, const std::string& fontFile = {});
    ~ImGuiConsole();
    ImGuiConsole(const ImGuiConsole&) = delete;
    ImGuiConsole& operator=(const ImGuiConsole&) = delete;

    void SetDrawer(std::unique_ptr<ConsoleDrawer> drawer);
    // The output the window covers and how pointer positions (canvas units) map onto it.
    void SetViewport(const CanvasViewport& viewport) { viewport_ = viewport; }
    // After the game has drawn its frame; nothing when closed.
    void Draw();

    DevConsole& console() { return console_; }
    // Pixels of the output the window covers (empty when it has not been shown).
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };
    Area windowArea() const { return area_; }

private:
    bool Take(const InputEvent& e);
    void Frame();
    void Feed();
    void Build();
    bool InWindow(Vector2 canvasPosition) const;
    static int OnEdit(ImGuiInputTextCallbackData* data);

    DevConsole& console_;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<ConsoleDrawer> drawer_;
    CanvasViewport viewport_;
    uint64_t frameHook_ = 0;
    uint64_t openHook_ = 0;
    std::vector<InputEvent> queue_;
    std::array<bool, 3> buttonTaken_{};
    std::vector<bool> keyTaken_;
    std::vector<bool> keyQueued_;  // its down went to ImGui, so its up goes too
    bool swallowBackquote_ = false;
    bool framed_ = false;  // an ImGui frame was built since the console opened
    bool focusLine_ = true;
    // ImGui gives the command line its focus a frame or two after asking (after each Enter): typed
    // text waits for it that long instead of going nowhere.
    int holdText_ = 0;
    bool lineActive_ = false;
    bool toNewest_ = true;
    // Kept to the newest line until the reader scrolls up; a scroll bar appearing under a long
    // line must not end it.
    bool following_ = true;
    float lastScrollY_ = 0;
    Area area_;
    std::array<char, 512> line_{};
    std::array<char, 128> filter_{};
    std::vector<ConsoleLog::Line> lines_;
    uint64_t linesSeen_ = ~uint64_t{0};
    std::string pasted_;  // ImGui reads the clipboard text through a pointer it does not own
};

}  // namespace engine
