/*
 * Hands particle requests to one shared player function. SetParticlePlayer replaces it, and an
 * empty function is tested for because calling it would throw.
 */
#include "race/RaceEffects.h"

#include <utility>

namespace {
RaceEffects::ParticlePlayer& Current() {
    static RaceEffects::ParticlePlayer player;
    return player;
}
}  // namespace

void RaceEffects::SetParticlePlayer(ParticlePlayer player) { Current() = std::move(player); }

void RaceEffects::PlayParticle(std::string_view name, const glm::vec3& position, engine::Transform* parent,
                               float delaySeconds) {
    if (Current()) {
        Current()(name, position, parent, delaySeconds);
    }
}
