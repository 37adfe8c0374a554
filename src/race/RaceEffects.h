// One-shot particles the race plays in the scene (the bump flash "explosion"), passed on to the
// scene's particle service once the item layer connects it; without one nothing is shown.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string_view>

namespace engine {
class Transform;
}

class RaceEffects {
public:
    using ParticlePlayer =
        std::function<void(std::string_view name, const glm::vec3& position, engine::Transform* parent, float delay)>;

    static void SetParticlePlayer(ParticlePlayer player);
    static void PlayParticle(std::string_view name, const glm::vec3& position, engine::Transform* parent,
                             float delaySeconds);
};
