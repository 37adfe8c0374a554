// A computer car's driver: changes lane at random every few seconds, and dodges when a ray cast
// ahead meets another car; the side rays keep it from steering into a car beside it.
#pragma once

#include "engine/Component.h"
#include "engine/Layers.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

class CarMove;
class CarParticleControl;
class PropControlBase;

class OpponenetCarControl : public engine::Component {
public:
    static constexpr float kForwardRayLength = 10.0f;
    static constexpr float kSideRayLength = 5.0f;
    static constexpr float kRaySideOffset = 0.7f;

    // Logs each lane decision.
    bool isDebug = false;
    engine::Transform* selfTrans = nullptr;
    CarMove* carMove = nullptr;
    PropControlBase* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    // Ray origins are lifted by this.
    glm::vec3 rayCheckUpOffset{0.0f, 0.8f, 0.0f};
    int checkForwarCount = 0;

    void Init();
    void FixedUpdate() override;
    // A random lane change of 2 to 4 units, away from a car beside it, none when boxed in.
    void ChangeOffsetRand();

private:
    engine::Routine ChangeLanes();
    bool CastRay(const glm::vec3& origin, const glm::vec3& direction, float length, engine::LayerMask mask) const;

    engine::LayerMask carMask_ = 0;
};
