#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AppVersion.h"
#include "engine/platform/Platform.h"

namespace engine {

// The platform without a device: an in-memory clipboard, links recorded instead of opened,
// device facts that tests set. Defaults describe a 720 x 1280 portrait phone.
class HeadlessPlatform : public Platform {
public:
    std::string GetClipboard() const override { return clipboard_; }
    void SetClipboard(std::string_view text) override { clipboard_ = text; }

    std::string DeviceModel() const override { return deviceModel_; }
    SystemLanguage Language() const override { return language_; }
    PixelSize ScreenSize() const override { return screen_; }
    PixelRect SafeArea() const override;
    bool Handheld() const override { return handheld_; }
    void SetHandheld(bool handheld) { handheld_ = handheld; }
    bool HeldSideways() const override { return handheld_ && sideways_; }
    void SetSideways(bool sideways) { sideways_ = sideways; }
    std::string AppVersion() const override { return appVersion_; }

    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }

    void BeginTextEditing(const TextEditing& field) override { editing_ = field; }
    void EndTextEditing() override {
        editing_.reset();
        editorInput_ = {};
    }
    EditorInput TakeEditorInput() override { return std::exchange(editorInput_, {}); }
    // The field being edited, as last described; none when no field has focus.
    const std::optional<TextEditing>& Editing() const { return editing_; }
    // A phone's editor over the field: its whole text now, and Return or Escape pressed in it.
    void TypeInEditor(std::string text) { editorInput_.text = std::move(text); }
    void SubmitEditor() { editorInput_.submitted = true; }
    void CancelEditor() { editorInput_.cancelled = true; }

    // Links handed on by OpenURL, in order.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    void SetDeviceModel(std::string model) { deviceModel_ = std::move(model); }
    void SetLanguage(SystemLanguage language) { language_ = language; }
    // Also resets the safe area to the whole screen.
    void SetScreenSize(PixelSize size);
    void SetSafeArea(PixelRect area) {
        safeArea_ = area;
        safeAreaSet_ = true;
    }
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }

protected:
    bool LaunchUrl(const std::string& url) override;

private:
    std::string clipboard_;
    std::string deviceModel_ = "Headless";
    SystemLanguage language_ = SystemLanguage::English;
    PixelSize screen_{720, 1280};
    PixelRect safeArea_{0, 0, 0, 0};
    bool safeAreaSet_ = false;
    std::string appVersion_ = kAppVersion;
    bool quitRequested_ = false;
    bool handheld_ = false;
    bool sideways_ = false;
    std::vector<std::string> openedUrls_;
    std::optional<TextEditing> editing_;
    EditorInput editorInput_;
};

}  // namespace engine
