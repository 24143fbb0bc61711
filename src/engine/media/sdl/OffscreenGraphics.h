#pragma once
// What drawing a scene offscreen needs in a tool's or a benchmark's process: SDL without a window, the TTF fonts
// for labels, the image decoders for the assets and a fresh engine; all torn down after.
#include <memory>
#include <string>

namespace engine::sdl {

class TtfFonts;

class OffscreenGraphics {
public:
    OffscreenGraphics();
    ~OffscreenGraphics();
    OffscreenGraphics(const OffscreenGraphics&) = delete;
    OffscreenGraphics& operator=(const OffscreenGraphics&) = delete;

    // False with the reason when no font could be opened; nothing can be drawn then.
    bool ok() const { return fonts_ != nullptr; }
    const std::string& error() const { return error_; }
    TtfFonts* fonts() const { return fonts_.get(); }

private:
    std::shared_ptr<TtfFonts> fonts_;
    std::string error_;
};

}  // namespace engine::sdl
