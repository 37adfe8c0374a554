// Builds the race scene "GameScene": the road of the selected level, the "Car" parent with the
// player's car and four opponent slots, the "Manager" parent with the race managers, the object
// pools, the chase camera and, until the real screens exist, the stand-in screens and loading
// page that carry a race from its intro to its end screen.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

class PropControlBase;

class RaceScene {
public:
    static constexpr const char* kName = "GameScene";
    // Road distance at which every car starts.
    static constexpr float kStartPosLen = 10.0f;

    struct Options {
        // The player's car steers itself (development aid).
        bool autopilot = false;
        // Gives a car object its item handler; the item layer's handler in the game, a plain one
        // (no items) when unset.
        std::function<PropControlBase*(engine::GameObject& car)> addItemHandler;
        // Puts the road item spawner on the scene's "PropManager" object and adds the rest of the
        // item layer; the traffic stand-in streams the traffic cars alone when unset.
        std::function<void(engine::GameObject& spawner)> addItemSpawner;
    };

    // What the next builds of the scene use.
    static Options& options();
    static void Build();
};
