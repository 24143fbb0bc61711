/*
 * Holds the one text measurer in use, created on first access as the headless one.
 */
#include "engine/media/TextMeasurer.h"

#include "engine/media/HeadlessTextMeasurer.h"

namespace engine {
namespace {

std::unique_ptr<TextMeasurer>& Installed() {
    static std::unique_ptr<TextMeasurer> measurer = std::make_unique<HeadlessTextMeasurer>();
    return measurer;
}

}  // namespace

const TextMeasurer& TextMeasurer::Current() { return *Installed(); }

std::unique_ptr<TextMeasurer> TextMeasurer::Install(std::unique_ptr<TextMeasurer> measurer) {
    // Null becomes a new headless measurer before the swap, so Current has an object to
    // dereference.
    if (!measurer) measurer = std::make_unique<HeadlessTextMeasurer>();
    std::swap(Installed(), measurer);
    return measurer;
}

}  // namespace engine
