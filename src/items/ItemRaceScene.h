// Adds the item layer to the race scene being built: the road item spawner on the scene's
// "PropManager" object, the item, weapon and particle templates, the pools "SceneParticlePool" and
// "DropItemPool", the particle service, the pick-up feedback, the stand-in for the item parts of
// the race screens, the magnet's zone on the player's car and, with the race autopilot, the
// player's item use.
#pragma once

namespace engine {
class GameObject;
}

class ItemRaceScene {
public:
    // spawner is the scene's "PropManager" object.
    static void Build(engine::GameObject& spawner);
};
