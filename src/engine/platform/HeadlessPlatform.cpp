/*
 * Answers from values held in memory; the safe area follows the screen size until one is set
 * explicitly.
 */
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

PixelRect HeadlessPlatform::SafeArea() const {
    return safeAreaSet_ ? safeArea_ : PixelRect{0, 0, screen_.width, screen_.height};
}

void HeadlessPlatform::SetScreenSize(PixelSize size) {
    screen_ = size;
    safeAreaSet_ = false;
}

bool HeadlessPlatform::LaunchUrl(const std::string& url) {
    openedUrls_.push_back(url);
    return true;
}

}  // namespace engine
