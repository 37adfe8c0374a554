// The effects attached to one car: the speed-up aura, shield, stun stars and the others by kind
// (at most one playing per kind, spawned from "CarParticlePool" and given back when stopped), and
// the drift sparks and skid marks at the four wheels, built once per car and shown while the car
// drifts. Presentation only: the race calls in, nothing here changes the race.
#pragma once

#include "engine/Component.h"
#include "race/CarParticleType.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Pool;
class Transform;
}  // namespace engine

class CarMove;

class CarParticleControl : public engine::Component {
public:
    static constexpr const char* kPoolName = "CarParticlePool";
    static constexpr const char* kTraceTemplate = "FX_taihen01";
    static constexpr const char* kSparkTemplate = "FX_huohua02";
    // After the first frame, so the car model and its wheels are in place.
    static constexpr float kWheelEffectDelaySeconds = 0.1f;

    // The effect template each kind plays.
    static const char* TemplateFor(CarParticleType particleType);

    engine::Pool* carParticlePool = nullptr;
    // The effect handled last.
    engine::Transform* particleTran = nullptr;
    engine::ParticleSystem* particlePS = nullptr;
    // The effect object playing for each kind, or nothing.
    std::array<engine::GameObject*, kCarParticleTypeCount> particleTable{};
    CarMove* carMove = nullptr;
    int carId = 0;
    // The car's four skid-mark and four spark objects (built with the wheels' effects).
    std::vector<engine::GameObject*> traceList;
    std::vector<engine::GameObject*> sparkList;
    // Skid marks shown.
    bool isShowRunEffect = false;
    bool isShowSpark = false;
    // Where the wheel effects sit from each wheel's centre, by character type − 1.
    std::array<glm::vec3, 5> effectOfsetVec{};

    void Start() override;

    void Init();
    // Nothing when an effect of that kind already plays; with autoStop it stops after waitTime.
    void PlayParticle(CarParticleType particleType, bool autoStop, float waitTime);
    void StopParticle(CarParticleType particleType);
    // Played and not stopped yet; true even when the effect had no template to show.
    bool IsPlaying(CarParticleType particleType) const;

    void ShowSpark();
    void HideSpark();
    void ShowTrace();
    void HideTrace();

    // Spawns the skid marks and sparks at the wheels; nothing unless the car has exactly four.
    void BuildWheelEffects();

private:
    engine::Routine StopAfter(CarParticleType particleType, float waitSeconds);
    engine::GameObject* SpawnWheelEffect(const char* templateName, const glm::vec3& localPosition);
    void FillEffectOffsets();

    std::array<bool, kCarParticleTypeCount> playing_{};
};
