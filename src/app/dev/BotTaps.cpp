/*
 * Each call looks up the single process-wide relay and hands over to it, or falls through to the
 * engine's input when none is set.
 */
#include "app/dev/BotTaps.h"

#include <utility>

#include "engine/input/Input.h"

namespace app {
namespace {

BotTaps::Relay& CurrentRelay() {
    static BotTaps::Relay relay;
    return relay;
}

}  // namespace

void BotTaps::Tap(engine::Vector2 canvasPoint) {
    if (const auto& relay = CurrentRelay()) return relay(canvasPoint, {});
    engine::Input::PressButton(canvasPoint);
    engine::Input::ReleaseButton(canvasPoint);
}

void BotTaps::Type(const std::string& utf8) {
    // Dropped before the relay is asked, because a relay recognises a tap by its empty text.
    if (utf8.empty()) return;
    if (const auto& relay = CurrentRelay()) return relay({}, utf8);
    engine::Input::TypeText(utf8);
}

void BotTaps::SetRelay(Relay relay) { CurrentRelay() = std::move(relay); }

}  // namespace app
