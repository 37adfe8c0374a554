// The collision set-up every car object shares: a trigger box around the car model (which sits
// behind the object's origin) and a kinematic rigid body, tagged and layered "ItemCar" so the
// computer drivers' rays and the car contacts find it.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

class CarBody {
public:
    static constexpr const char* kTagAndLayer = "ItemCar";
    static constexpr int kLayer = 8;
    // The box lies wholly behind the object's origin, so rays cast from the origin start outside it.
    static constexpr glm::vec3 kBoxCenter{0.0f, 0.8f, -1.8f};
    static constexpr glm::vec3 kBoxSize{2.4f, 1.6f, 3.4f};

    // Names the "ItemCar" layer (once per run).
    static void DefineLayer();
    static void AddTo(engine::GameObject& car);
};
