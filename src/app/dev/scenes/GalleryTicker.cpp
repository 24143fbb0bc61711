/*
 * Adds up frame time and calls back at most once per frame, keeping the remainder.
 */
#include "app/dev/scenes/GalleryTicker.h"

#include "engine/core/Time.h"

namespace app {

void GalleryTicker::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < period || (period <= 0 && repeat)) return;
    elapsed_ -= period;
    if (!repeat) SetEnabled(false);
    if (onTick) onTick();
}

}  // namespace app
