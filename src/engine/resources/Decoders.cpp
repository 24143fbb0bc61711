#include "engine/resources/Decoders.h"

#include "engine/resources/HeaderDecoders.h"

namespace engine {

Decoders Decoders::Headless() { return {&HeaderDecoders::Png, &HeaderDecoders::FontFile, &HeaderDecoders::Audio}; }

}  // namespace engine
