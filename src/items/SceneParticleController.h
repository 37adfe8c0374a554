// The race scene's one-shot particles (coin sparkles, explosions, blasts): spawned from the pool
// "SceneParticlePool" at a point, started after an optional delay and given back two seconds
// later. On a low-quality device at most 13 play at once. It also plays the particles the race
// itself asks for.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Pool;
class Transform;
}  // namespace engine

class SceneParticleController : public engine::Component {
public:
    enum class QualityLevel : int { Low = 0, Medium = 1, High = 2 };
    static constexpr int kMostPlayingOnLowQuality = 12;
    static constexpr float kPlaySeconds = 2.0f;

    static SceneParticleController* Instance;
    // The device's quality level, set by the platform at start-up.
    static inline QualityLevel deviceQuality = QualityLevel::High;

    engine::Pool* particelPool = nullptr;
    // Particles playing now.
    int particleCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Plays the named particle at a world position, attached to parentTran (or to this service),
    // after delay seconds. Dropped on a low-quality device while more than 12 play; nothing when
    // the pool has no such particle.
    void PlayParticle(std::string_view particeName, const glm::vec3& pos, engine::Transform* parentTran,
                      float delay);

private:
    engine::Routine PlayAndReturn(engine::GameObject* particle, float delay);

    // The particle systems of the effect being started, gathered into the same list every time.
    std::vector<engine::ParticleSystem*> systems_;
};
