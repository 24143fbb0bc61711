/*
 * Keeps the registry of sprites that WorldRenderer walks in step with enabling and disabling.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/world/WorldRegistry.h"

namespace engine {

void SpriteRenderer::OnEnable() { WorldRegistry<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { WorldRegistry<SpriteRenderer>::Remove(this); }

}  // namespace engine
