/*
 * Runs the developer console's window on ImGui. Take sees input events as they arrive, decides
 * which the console keeps and queues those ImGui needs. Once a frame, Frame passes as much of the
 * queue as keeps its order through Feed, lays the window out in Build and renders it to draw
 * lists, which Draw hands to the drawer. While the console is closed the queue is emptied and
 * nothing is built. Entry points make context_ current before they touch ImGui, because other
 * contexts may exist in the process.
 */
#include "engine/console/imgui/ImGuiConsole.h"

#include <imgui.h>

#include <algorithm>
#include <optional>

#include "engine/console/imgui/ConsoleDrawer.h"
#include "engine/console/imgui/ConsoleFontAtlas.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr size_t kKeys = static_cast<size_t>(Key::Count);

size_t Index(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }
size_t Index(PointerButton b) { return static_cast<size_t>(b); }

// Keys after which the rest of the frame's events wait: each runs on exactly the text before it.
bool Acts(Key k) { return k == Key::Return || k == Key::Tab || k == Key::Up || k == Key::Down; }

bool Modifier(Key k) {
    return k == Key::LeftControl || k == Key::RightControl || k == Key::LeftShift || k == Key::RightShift;
}

bool ImGuiReads(Key k) {
    const bool character = (k >= Key::A && k <= Key::Z) || (k >= Key::Alpha0 && k <= Key::Alpha9);
    return !character && !(k >= Key::F1 && k <= Key::F12);
}

ImVec4 ColourOf(ConsoleLog::Kind kind) {
    switch (kind) {
        case ConsoleLog::Kind::Warning: return {1.0f, 0.8f, 0.3f, 1.0f};
        case ConsoleLog::Kind::Error: return {1.0f, 0.42f, 0.38f, 1.0f};
        case ConsoleLog::Kind::Typed: return {0.5f, 0.85f, 1.0f, 1.0f};
        case ConsoleLog::Kind::Note: return {0.6f, 0.92f, 0.6f, 1.0f};
        default: return {0.86f, 0.86f, 0.86f, 1.0f};
    }
}

}  // namespace

// The context that was current before is made current again, so creating a console does not
// disturb another one; with none before, this console's context stays current.
ImGuiConsole::ImGuiConsole(DevConsole& console, const std::string& fontFile)
    : console_(console), keyTaken_(kKeys, false), keyQueued_(kKeys, false) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext(ConsoleFontAtlas::Shared(fontFile));
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Our key codes are the indices ImGui reads its keys at.
    const std::pair<ImGuiKey, Key> keys[] = {
        {ImGuiKey_Tab, Key::Tab},
        {ImGuiKey_LeftArrow, Key::Left},
        {ImGuiKey_RightArrow, Key::Right},
        {ImGuiKey_UpArrow, Key::Up},
        {ImGuiKey_DownArrow, Key::Down},
        {ImGuiKey_Home, Key::Home},
        {ImGuiKey_End, Key::End},
        {ImGuiKey_Delete, Key::Delete},
        {ImGuiKey_Backspace, Key::Backspace},
        {ImGuiKey_Space, Key::Space},
        {ImGuiKey_Enter, Key::Return},
        {ImGuiKey_Escape, Key::Escape},
        {ImGuiKey_KeyPadEnter, Key::Return},
        {ImGuiKey_A, Key::A},
        {ImGuiKey_C, Key::C},
        {ImGuiKey_V, Key::V},
        {ImGuiKey_X, Key::X},
        {ImGuiKey_Y, Key::Y},
        {ImGuiKey_Z, Key::Z},
    };
    for (const auto& [imgui, ours] : keys) io.KeyMap[imgui] = static_cast<int>(ours);
    // Ctrl+C and Ctrl+V go through the platform's clipboard, shared with the game and the desktop.
    io.ClipboardUserData = this;
    io.SetClipboardTextFn = [](void*, const char* text) { Platform::Current().SetClipboard(text ? text : ""); };
    io.GetClipboardTextFn = [](void* user) -> const char* {
        auto* self = static_cast<ImGuiConsole*>(user);
        // ImGui gets a bare pointer, so the text is held in a member until the next paste.
        self->pasted_ = Platform::Current().GetClipboard();
        return self->pasted_.c_str();
    };
    ImGui::StyleColorsDark();
    if (previous) ImGui::SetCurrentContext(previous);

    Input::SetEventFilter([this](const InputEvent& e) { return Take(e); });
    frameHook_ = Input::onFrame().Connect([this] { Frame(); });
    // Releases that come while the console is closed do not reach ImGui, so each opening starts
    // with all keys and buttons up. framed_ is cleared to keep Draw from showing the last picture
    // of the previous opening.
    openHook_ = console_.onOpenChanged().Connect([this](bool open) {
        if (!open) return;
        ImGui::SetCurrentContext(context_);
        ImGuiIO& opened = ImGui::GetIO();
        std::fill(std::begin(opened.KeysDown), std::end(opened.KeysDown), false);
        std::fill(std::begin(opened.MouseDown), std::end(opened.MouseDown), false);
        opened.ClearInputCharacters();
        queue_.clear();
        focusLine_ = true;
        toNewest_ = true;
        framed_ = false;
    });
}

// The filter and both hooks capture this, so they go first. The drawer is then destroyed while its
// context is current and still exists.
ImGuiConsole::~ImGuiConsole() {
    Input::SetEventFilter({});
    Input::onFrame().Disconnect(frameHook_);
    console_.onOpenChanged().Disconnect(openHook_);
    ImGui::SetCurrentContext(context_);
    drawer_.reset();
    ImGui::DestroyContext(context_);
}

void ImGuiConsole::SetDrawer(std::unique_ptr<ConsoleDrawer> drawer) {
    ImGui::SetCurrentContext(context_);
    drawer_ = std::move(drawer);
}

// area_ is in output pixels as the last Build measured it, so the point is converted first. The
// right and bottom edges are outside.
bool ImGuiConsole::InWindow(Vector2 p) const {
    const float x = viewport_.ToOutputX(p.x), y = viewport_.ToOutputY(p.y);
    return x >= area_.x && y >= area_.y && x < area_.x + area_.width && y < area_.y + area_.height;
}

// True means the console takes the event. A release follows its press: keyTaken_ and buttonTaken_
// remember who got the press, even if the console opens or closes in between.
bool ImGuiConsole::Take(const InputEvent& e) {
    using T = InputEvent::Type;
    const bool open = console_.IsOpen();
    switch (e.type) {
        case T::KeyDown: {
            const size_t k = Index(e.key);
            if (e.key == Key::BackQuote || e.key == Key::F12) {
                // A held key repeats its down: only the first one toggles.
                if (!keyTaken_[k]) {
                    console_.Toggle();
                    // The same press can also arrive as text, which would be typed into the line
                    // just opened. Frame clears the flag, so only text before the next frame is
                    // swallowed.
                    swallowBackquote_ = e.key == Key::BackQuote;
                }
                keyTaken_[k] = true;
                return true;
            }
            if (!open) return false;
            keyTaken_[k] = true;
            // Escape closes at once and is not queued; its release is still taken because
            // keyTaken_ is set.
            if (e.key == Key::Escape) {
                console_.SetOpen(false);
            } else if (ImGuiReads(e.key) || keyTaken_[Index(Key::LeftControl)] || keyTaken_[Index(Key::RightControl)]) {
                // Letters and digits matter to ImGui only as shortcuts; typing comes as text.
                queue_.push_back(e);
                // Remembered so that the release is queued whenever the press was: in Ctrl+C,
                // letting Ctrl go first still sends ImGui the C release.
                keyQueued_[k] = true;
            }
            return true;
        }
        case T::KeyUp: {
            const size_t k = Index(e.key);
            const bool taken = keyTaken_[k];
            keyTaken_[k] = false;
            if (open && keyQueued_[k]) queue_.push_back(e);
            keyQueued_[k] = false;
            // A key the game held when the console opened is let go in the game too.
            return taken || (open && !Input::GetKey(e.key));
        }
        case T::Text:
            if (swallowBackquote_ && e.text == "`") {
                swallowBackquote_ = false;
                return true;
            }
            if (!open) return false;
            queue_.push_back(e);
            return true;
        case T::PointerMove:
            if (open) queue_.push_back(e);
            return false;
        case T::ButtonDown:
            if (!open || !InWindow(e.position)) return false;
            buttonTaken_[Index(e.button)] = true;
            queue_.push_back(e);
            return true;
        // A press begun in the window keeps its release even when the pointer has left it, so a
        // drag comes to an end. If the console closed meanwhile, the release is taken but not
        // queued.
        case T::ButtonUp: {
            const bool taken = buttonTaken_[Index(e.button)];
            buttonTaken_[Index(e.button)] = false;
            if (taken && open) queue_.push_back(e);
            return taken;
        }
        case T::Wheel:
            if (!open || !InWindow(Input::PointerPosition())) return false;
            queue_.push_back(e);
            return true;
        default: return false;
    }
}

// Moves events from the front of the queue into ImGui's input state and stops at the first that
// has to wait. With "ab", Return down, Return up, "c" queued and the line active, the first call
// feeds up to Return down, the second only the Return up, and "c" goes in a later one.
void ImGuiConsole::Feed() {
    ImGuiIO& io = ImGui::GetIO();
    std::vector<bool> keyChanged(kKeys, false);
    std::array<bool, 3> buttonChanged{};
    // ImGui takes a frame's characters before its keys, and ignores them while Ctrl is down: text
    // after a key, and Ctrl or Shift after text, wait for the next frame to keep their order.
    bool fedText = false, fedKey = false;
    size_t used = 0;
    for (; used < queue_.size(); ++used) {
        const InputEvent& e = queue_[used];
        const auto at = [&] { return ImVec2(viewport_.ToOutputX(e.position.x), viewport_.ToOutputY(e.position.y)); };
        if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp) {
            // ImGui reads held keys once a frame: a second change of a key waits for the next.
            const size_t k = Index(e.key);
            if (keyChanged[k] || (fedText && Modifier(e.key))) break;
            keyChanged[k] = true;
            fedKey = true;
            io.KeysDown[k] = e.type == InputEvent::Type::KeyDown;
            if (io.KeysDown[k] && Acts(e.key)) {
                ++used;
                break;
            }
        } else if (e.type == InputEvent::Type::ButtonDown || e.type == InputEvent::Type::ButtonUp) {
            const size_t b = Index(e.button);
            // A press and release of one button in the same frame would cancel out and the click
            // would be lost, so the release waits.
            if (buttonChanged[b]) break;
            buttonChanged[b] = true;
            io.MousePos = at();
            io.MouseDown[b] = e.type == InputEvent::Type::ButtonDown;
        } else if (e.type == InputEvent::Type::PointerMove) {
            io.MousePos = at();
        } else if (e.type == InputEvent::Type::Text) {
            // ImGui discards characters no field takes in their frame, so text also waits while
            // the command line is about to get the focus.
            if (fedKey || ((focusLine_ || holdText_ > 0) && !lineActive_)) break;
            io.AddInputCharactersUTF8(e.text.c_str());
            fedText = true;
        } else if (e.type == InputEvent::Type::Wheel) {
            io.MouseWheel += e.wheel;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
    io.KeyCtrl = io.KeysDown[Index(Key::LeftControl)] || io.KeysDown[Index(Key::RightControl)];
    io.KeyShift = io.KeysDown[Index(Key::LeftShift)] || io.KeysDown[Index(Key::RightShift)];
}

void ImGuiConsole::Frame() {
    swallowBackquote_ = false;
    if (!console_.IsOpen()) {
        queue_.clear();
        return;
    }
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Has to come before ImGui::NewFrame, which needs a built atlas; after the first time it
    // returns at once.
    ConsoleFontAtlas::Build(io.Fonts);
    io.DisplaySize = ImVec2(static_cast<float>(viewport_.outputWidth), static_cast<float>(viewport_.outputHeight));
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1.0f / 1000.0f);
    // A 1280-pixel-high output gives 1.0, so glyphs keep 24 pixels; 720 gives 0.5625, raised to
    // 0.6, or about 14 pixels.
    io.FontGlobalScale = std::clamp(io.DisplaySize.y / 1280.0f, 0.6f, 2.0f);
    Feed();
    if (holdText_ > 0) --holdText_;
    if (drawer_) drawer_->NewFrame();
    ImGui::NewFrame();
    Build();
    ImGui::Render();
    framed_ = true;
}

void ImGuiConsole::Build() {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x, io.DisplaySize.y * 0.5f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.95f);
    const ImGuiWindowFlags windowFlags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    ImGui::Begin("Console   ` or F12 closes, Tab completes, up/down: history", nullptr, windowFlags);
    area_ = {ImGui::GetWindowPos().x, ImGui::GetWindowPos().y, ImGui::GetWindowSize().x, ImGui::GetWindowSize().y};

    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::InputTextWithHint("##filter", "filter: words to keep, -words to drop, commas between", filter_.data(),
                             filter_.size());
    const ImGuiTextFilter filter(filter_.data());

    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("lines", ImVec2(0, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    // The count is read before the lines: a line added by another thread in between is copied now
    // and counted next frame, so at worst the copy is repeated and none is missed.
    const uint64_t added = console_.log().added();
    const bool grew = added != linesSeen_;
    if (grew) {
        lines_ = console_.log().Lines();
        linesSeen_ = added;
    }
    const float scrollY = ImGui::GetScrollY();
    // Scrolling up by more than a pixel stops following; being at the bottom starts it again. The
    // bottom test comes second, so when a filter shortens the list and the position falls from 500
    // to its new maximum of 80, following goes on.
    if (scrollY < lastScrollY_ - 1.0f) following_ = false;
    if (scrollY >= ImGui::GetScrollMaxY() - 1.0f) following_ = true;
    lastScrollY_ = scrollY;
    std::vector<int> shown;
    shown.reserve(lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string& t = lines_[i].text;
        if (filter.PassFilter(t.data(), t.data() + t.size())) shown.push_back(static_cast<int>(i));
    }
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(shown.size()));
    while (clipper.Step()) {
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            const ConsoleLog::Line& l = lines_[static_cast<size_t>(shown[static_cast<size_t>(row)])];
            ImGui::PushStyleColor(ImGuiCol_Text, ColourOf(l.kind));
            ImGui::TextUnformatted(l.text.data(), l.text.data() + l.text.size());
            ImGui::PopStyleColor();
        }
    }
    // The cursor now stands below the last row, so aligning it to the bottom edge shows the newest
    // line. toNewest_ does this once, wherever the user had scrolled to, and turns following on.
    if (toNewest_ || following_) ImGui::SetScrollHereY(1.0f);
    if (toNewest_) following_ = true;
    toNewest_ = false;
    ImGui::EndChild();
    ImGui::Separator();

    if (focusLine_) {
        ImGui::SetKeyboardFocusHere();
        focusLine_ = false;
        // Text waits for up to three further frames: Feed sees 3, 2 and 1, and Frame counts down
        // after each. If the line is still not active by then the text goes through, so the queue
        // cannot stall for good.
        holdText_ = 3;
    }
    ImGui::SetNextItemWidth(-FLT_MIN);
    const ImGuiInputTextFlags lineFlags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory |
                                          ImGuiInputTextFlags_CallbackCompletion;
    if (ImGui::InputText("##line", line_.data(), line_.size(), lineFlags, &ImGuiConsole::OnEdit, this)) {
        // The text is copied before the buffer is emptied. Enter takes the focus from the field,
        // so it is asked for again next frame.
        const std::string typed(line_.data());
        line_[0] = '\0';
        focusLine_ = true;
        toNewest_ = true;
        console_.Submit(typed);
    }
    // Asks about the widget just made, so no other widget may come between it and the input field.
    // Feed reads the answer in the next frame.
    lineActive_ = ImGui::IsItemActive();
    if (lineActive_) holdText_ = 0;
    ImGui::End();
}

int ImGuiConsole::OnEdit(ImGuiInputTextCallbackData* data) {
    auto* self = static_cast<ImGuiConsole*>(data->UserData);
    const std::string current(data->Buf, static_cast<size_t>(data->BufTextLen));
    std::optional<std::string> replacement;
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
        DevConsole::Completion c = self->console_.Complete(current);
        if (c.line != current) replacement = std::move(c.line);
        if (!c.candidates.empty()) self->toNewest_ = true;
    } else if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory) {
        if (data->EventKey == ImGuiKey_UpArrow) replacement = self->console_.history().Older(current);
        if (data->EventKey == ImGuiKey_DownArrow) replacement = self->console_.history().Newer();
    }
    if (replacement) {
        // Edits go through ImGui's own calls, which keep its cursor and length in step with the
        // buffer.
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, replacement->c_str());
    }
    return 0;
}

void ImGuiConsole::Draw() {
    // The draw data stays valid until the next NewFrame, so the last frame can be drawn again.
    if (!console_.IsOpen() || !framed_ || !drawer_) return;
    ImGui::SetCurrentContext(context_);
    drawer_->Draw(ImGui::GetDrawData());
}

}  // namespace engine
