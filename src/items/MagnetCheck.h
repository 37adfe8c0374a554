// The magnet's capture zone, a child of the player's car shown only while a magnet runs: every
// item that can be absorbed and enters the zone is pulled in towards the car. The zone carries its
// own kinematic body, so items entering it are not taken as touching the car itself.
#pragma once

#include "engine/Component.h"

namespace engine {
class BoxCollider;
}

class MagnetCheck : public engine::Component {
public:
    enum class MagnetType : int { Normal = 0, Big = 1 };

    engine::BoxCollider* mCollider = nullptr;
    MagnetType magnetType = MagnetType::Normal;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Normal 20 x 5 x 20, Big 30 x 5 x 30 (width, height, length).
    void SetMagnetType(MagnetType type);
};
