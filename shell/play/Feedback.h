// The bursts, jolts and glows with which many games answer a hit, a death or a continue.
#pragma once

#include <string_view>

#include "engine/particles/Particles.h"

namespace mv {

// A particle effect that removes itself when it has finished.
Particles* addParticles(Node& parent, std::string_view file, Vec2 position, int z = 0);

// Shakes a game's layer, and leaves it square in the window even if another shake was under way.
void shakeLayer(Node& layer, float seconds, Vec2 strength);

// The glow at a point of the hero's own, and three blinks in half a second.
void showRevival(Node& hero, Vec2 glowPosition = {}, float glowScale = 1);

}  // namespace mv
