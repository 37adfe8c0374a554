// The road model of a race loop ("Road/<RoadModelName>"): built along the smoothed centre line
// the cars drive on, wide enough for every lateral offset from -18 to 18. Across the road, from
// the middle out on each side:
//   0 … 20     asphalt with dashed lane lines at 3, 9 and 15
//   20 … 22.5  red and white kerb
//   22.5 … 23.5 verge, 23.5 … 24.4 a low wall in bright blocks
// A chequered start/finish line and a start gate stand at distance 0. Where the road runs above
// the ground (Road_4's bridge over itself, steep embankments) it gets a deck underneath and
// pillars down to the ground, never onto the road below. The pieces are merged into one mesh
// per patch of ground (StaticBatch), a handful of draw calls for the whole loop.
#pragma once

#include "art/RoadShape.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class RoadArt {
public:
    static constexpr float kAsphaltHalfWidth = 20.0f;
    static constexpr float kKerbOuter = 22.5f;
    static constexpr float kWallInner = 23.5f;
    static constexpr float kWallOuter = 24.4f;
    static constexpr float kKerbHeight = 0.12f;
    static constexpr float kWallHeight = 1.3f;
    // The road is drawn in sections this long: a lane dash and a kerb block each.
    static constexpr float kSectionLength = 5.0f;
    // Road pieces are cut into stretches this long before they are merged by patch.
    static constexpr float kChunkLength = 50.0f;

    struct Pillar {
        glm::vec3 top;
        glm::vec3 bottom;
        // Distance along the loop of the deck it holds up.
        float len;
    };
    struct Meshes {
        std::vector<std::shared_ptr<engine::Mesh>> chunks;
        std::vector<Pillar> pillars;
        // Distances along the loop where the road has a deck under it.
        std::vector<float> raisedAt;
    };

    static Meshes BuildMeshes(const RoadShape& shape);
    // The model of a road; meshes for the same model name are built once per run.
    static engine::GameObject* Build(const std::string& modelName, const RoadShape& shape);
};
