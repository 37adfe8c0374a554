/*
 * Awake registers a callback through which the race reaches PlayParticle. That method spawns and
 * counts a particle, then leaves it to PlayAndReturn, which starts it, gives it back and lowers
 * the count that the low-quality limit reads.
 */
#include "items/SceneParticleController.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "race/RaceEffects.h"

SceneParticleController* SceneParticleController::Instance = nullptr;

void SceneParticleController::Awake() {
    Instance = this;
    RaceEffects::SetParticlePlayer(
        [](std::string_view name, const glm::vec3& position, engine::Transform* parent, float delay) {
            // Instance is looked up at each call, not captured, so a call without a controller
            // does nothing.
            if (Instance != nullptr) {
                Instance->PlayParticle(name, position, parent, delay);
            }
        });
}

void SceneParticleController::Start() {
    if (particelPool == nullptr) {
        particelPool = engine::Pool::Get("SceneParticlePool");
    }
}

void SceneParticleController::OnDestroy() {
    // If another controller's Awake has replaced Instance, its registration must survive this
    // one's end.
    if (Instance == this) {
        Instance = nullptr;
        RaceEffects::SetParticlePlayer({});
    }
}

void SceneParticleController::PlayParticle(std::string_view particeName, const glm::vec3& pos,
                                           engine::Transform* parentTran, float delay) {
    // Tested before the increment, so a count of 12 still lets one more in.
    if (deviceQuality == QualityLevel::Low && particleCount > kMostPlayingOnLowQuality) {
        return;
    }
    if (particelPool == nullptr) {
        particelPool = engine::Pool::Get("SceneParticlePool");
    }
    if (particelPool == nullptr || !isActiveAndEnabled()) {
        return;
    }
    engine::GameObject* particle =
        particelPool->Spawn(particeName, parentTran != nullptr ? parentTran : &transform());
    if (particle == nullptr) {
        return;
    }
    particle->transform().SetPosition(pos);
    ++particleCount;
    StartCoroutine(PlayAndReturn(particle, delay));
}

engine::Routine SceneParticleController::PlayAndReturn(engine::GameObject* particle, float delay) {
    const std::weak_ptr<void> alive = particle->lifeToken();
    co_await engine::Wait(delay);
    if (!alive.expired()) {
        // The shared list is filled and used with no co_await between, so overlapping routines
        // cannot disturb each other's entries.
        particle->GetComponentsInChildren(systems_, true);
        for (engine::ParticleSystem* system : systems_) {
            system->Play(false);
        }
    }
    co_await engine::Wait(delay + kPlaySeconds);
    if (!alive.expired() && particelPool != nullptr) {
        particelPool->Despawn(particle);
    }
    // Runs even when the particle was destroyed, to balance the increment in PlayParticle.
    --particleCount;
}
