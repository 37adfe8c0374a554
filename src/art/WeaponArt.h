// The looks of the weapons the cars fire or carry. Like ItemArt, each builder puts its look
// under parent and returns what the weapon code wires up: the spinning shell model
// (`shellTrans`), the orbiting fire balls (`fireTransList`), the two gloves' animators.
// Everything faces +z, the way the weapon flies.
#pragma once

#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class WeaponArt {
public:
    struct Gloves {
        // Each jabs over and over ("Punch", from the start) or stays still ("Idle"):
        // Animator::Play.
        engine::Animator* left = nullptr;
        engine::Animator* right = nullptr;
    };

    // A white and red rocket with fins and a flame.
    static engine::GameObject* BuildMissile(engine::GameObject& parent);
    // A green or red turtle shell; returns the shell model that spins.
    static engine::Transform* BuildShell(engine::GameObject& parent, bool red);
    static engine::GameObject* BuildBananaPeel(engine::GameObject& parent);
    // A round purple mine with spikes and a red light.
    static engine::GameObject* BuildMine(engine::GameObject& parent);
    // A round bomb with little wings and a propeller.
    static engine::GameObject* BuildFlyBomb(engine::GameObject& parent);
    // Three fire balls round the car, 3.2 out and 1.5 up; returns them for the orbit.
    static std::vector<engine::Transform*> BuildFireBall(engine::GameObject& parent);
    // One fire ball at the parent's origin (a part of the set above).
    static engine::GameObject* BuildFireBallPart(engine::GameObject& parent);
    // Two big red boxing gloves beside the car.
    static Gloves BuildGloves(engine::GameObject& parent);
    // One glove at the parent's origin, thumb inwards; returns its animator.
    static engine::Animator* BuildGlove(engine::GameObject& parent, bool left);
    // A yellow lightning bolt pointing down, 6 tall, its tip at the parent's origin.
    static engine::GameObject* BuildLightning(engine::GameObject& parent);
    // The giant-mushroom aura: a glowing ring round the car and a little toadstool over it.
    static engine::GameObject* BuildMushroom(engine::GameObject& parent);
    // A cheeky purple cuttlefish with a blob of ink.
    static engine::GameObject* BuildCuttleFish(engine::GameObject& parent);
};
