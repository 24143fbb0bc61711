/*
 * Fills the three whole-file decoders with header readers and leaves textureBands empty, so
 * pictures decode in one call.
 */
#include "engine/resources/Decoders.h"

#include "engine/resources/HeaderDecoders.h"

namespace engine {

Decoders Decoders::Headless() {
    Decoders d;
    d.texture = &HeaderDecoders::Png;
    d.font = &HeaderDecoders::FontFile;
    d.audio = &HeaderDecoders::Audio;
    return d;
}

}  // namespace engine
