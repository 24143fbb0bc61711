/*
 * Writes one log line in place of a rating prompt.
 */
#include "services/compliance/BaseSocial.h"

#include "engine/core/Log.h"

namespace NxaNative::Compliance {

void BaseSocial::ShowRatingDialog() { engine::Log::Info("打开评星界面"); }

}  // namespace NxaNative::Compliance
