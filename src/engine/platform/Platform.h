#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/PixelRect.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

// A text field taking typed text: where it is (screen units, origin lower-left, y up: the space
// of ScreenSize), what it holds and what it takes. A platform whose keyboard is on the screen (a
// phone's browser) lays an editor of its own over that rectangle; the focused field takes what is
// typed there each frame (EditorInput) under its own rules. The desktop types through its key and
// text events.
struct TextEditing {
    float x = 0, y = 0, width = 0, height = 0;
    std::string text;
    int characterLimit = 0;  // code points; 0: none
    bool numeric = false;
    bool multiLine = false;

    bool operator==(const TextEditing&) const = default;
};

// What the player did in the platform's editor since the field last asked.
struct EditorInput {
    std::optional<std::string> text;  // the editor's whole text, when it changed
    bool submitted = false;           // Return in a one-line editor: the edit ends
    bool cancelled = false;           // Escape: the edit ends with the text it began with
};

// What the game asks of the device: clipboard, links, device facts, quitting. A backend (the SDL
// window, or the headless one used by tests and tools) implements it; the game reaches it through
// Platform::Current().
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::string GetClipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;

    // Opens an http or https link with the system's opener; anything else is refused and logged.
    // True when the link was handed on.
    bool OpenURL(std::string_view url);

    virtual std::string DeviceModel() const = 0;
    virtual SystemLanguage Language() const = 0;
    // Window size in pixels and the part of it not covered by notches or rounded corners.
    virtual PixelSize ScreenSize() const = 0;
    virtual PixelRect SafeArea() const = 0;
    // A phone or tablet: its screen turns with it, so a landscape screen asks to be turned back.
    virtual bool Handheld() const { return false; }
    // A handheld whose screen is landscape now.
    virtual bool HeldSideways() const { return false; }
    virtual std::string AppVersion() const = 0;

    // A field took focus (again: its place or text changed) / lost it.
    virtual void BeginTextEditing(const TextEditing& field) { (void)field; }
    virtual void EndTextEditing() {}
    // Taken by the focused field once a frame; empty without an editor of the platform's own.
    virtual EditorInput TakeEditorInput() { return {}; }

    // Asks the frame loop to stop at the end of this frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;

    // The installed backend; a headless one until a backend installs itself.
    static Platform& Current();
    // Installs a backend (nullptr goes back to a fresh headless one) and gives the previous one back.
    static std::unique_ptr<Platform> Install(std::unique_ptr<Platform> platform);

protected:
    // Called only with links that passed UrlPolicy.
    virtual bool LaunchUrl(const std::string& url) = 0;
};

}  // namespace engine
