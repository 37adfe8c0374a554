// The effects attached to one car: speed-up aura, shield, stun stars and the others by kind, and
// the drift sparks and skid marks. The visible part comes with the renderer; this keeps which
// effects play, at most one per kind, and stops timed ones when their time is up.
#pragma once

#include "engine/Component.h"
#include "race/CarParticleType.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}

class CarMove;

class CarParticleControl : public engine::Component {
public:
    CarMove* carMove = nullptr;
    int carId = 0;
    // The car's four skid-mark and four spark objects (built with the wheels' effects).
    std::vector<engine::GameObject*> traceList;
    std::vector<engine::GameObject*> sparkList;
    // Skid marks shown.
    bool isShowRunEffect = false;
    bool isShowSpark = false;

    void Init();
    // Nothing when an effect of that kind already plays; with autoStop it stops after waitTime.
    void PlayParticle(CarParticleType particleType, bool autoStop, float waitTime);
    void StopParticle(CarParticleType particleType);
    bool IsPlaying(CarParticleType particleType) const;

    void ShowSpark();
    void HideSpark();
    void ShowTrace();
    void HideTrace();

private:
    engine::Routine StopAfter(CarParticleType particleType, float waitSeconds);

    std::array<bool, kCarParticleTypeCount> particleTable_{};
};
