// The child at the wheel of a hero car: a big round head with a friendly face and the hero's hat
// or hair, a small body and two arms reaching for the steering wheel. Its joints are separate
// objects the driver's animator moves by name:
//   "Driver"      the whole figure, at the seat (bounces, leans, spins)
//   "DriverBody"  the body from the hips (leans, turns)
//   "DriverHead"  the head from the neck (nods, turns, wobbles)
//   "DriverArmL", "DriverArmR"  the arms from the shoulders (steer, wave, punch, cheer)
#pragma once

#include "art/HeroStyle.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DriverArt {
public:
    static constexpr const char* kRoot = "Driver";
    static constexpr const char* kBody = "DriverBody";
    static constexpr const char* kHead = "DriverHead";
    static constexpr const char* kArmLeft = "DriverArmL";
    static constexpr const char* kArmRight = "DriverArmR";
    // The part drawing the head.
    static constexpr const char* kFace = "DriverFace";

    // Where the hands rest, from the seat: the car puts its steering wheel there.
    static glm::vec3 HandsFromSeat();

    static engine::GameObject* Build(engine::Transform& parent, const HeroStyle& style);
    // The head with its hat or hair but no face, for a driver seen from down the road.
    static std::shared_ptr<engine::Mesh> PlainHead(const HeroStyle& style);
};
