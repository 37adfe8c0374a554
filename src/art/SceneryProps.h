// The meshes of the things that stand around the road: trees of every climate, houses, rocks,
// snowmen, mesas, buildings, mountains, clouds. Each prop is built at the origin standing on
// y = 0, facing +z, with small random differences (size of parts, colours) from the source.
#pragma once

#include "art/SceneryStyle.h"
#include "engine/Random.h"
#include "engine/render/Mesh.h"

class SceneryProps {
public:
    // How far the prop reaches from its middle on the ground, at scale 1.
    static float Radius(PropKind kind);
    static engine::Mesh Build(PropKind kind, engine::RandomSource& random);
    // The windmill's sails, turning about z, centred on their hub.
    static engine::Mesh WindmillSails();
    // Where the sails' hub sits on a windmill at scale 1.
    static glm::vec3 WindmillHub();
};
