// A scenery model ("Environment/<name>"): the ground around a road, shaped to meet the road and
// rolling into hills further out, coloured in the scenery's palette, with the sea for the beach,
// and props placed from a seed beside the road, further out and far away, plus clouds. Props
// always keep clear of the road (its walls and a margin), bridges included. The seed comes from
// the level, so two levels with the same scenery and road still look their own. The model's root
// puts the scenery's sky, light and fog into RenderSettings while it is in the world.
#pragma once

#include "art/GroundShape.h"
#include "art/RoadShape.h"
#include "art/SceneryStyle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class SceneryArt {
public:
    // Nearest a prop's edge comes to the road's centre line: the wall and a little verge.
    static constexpr float kRoadClearance = 27.0f;
    // Ground beyond the road's outline on every side.
    static constexpr float kGroundMargin = 320.0f;
    static constexpr float kGroundCell = 20.0f;

    struct Prop {
        PropKind kind = PropKind::Rock;
        glm::vec3 position{0.0f};
        float yaw = 0.0f;
        float scale = 1.0f;
        // Reach on the ground from position (scaled).
        float radius = 0.0f;
        // Floats in the sky (clouds), so it stands nowhere.
        bool airborne = false;
    };
    struct Layout {
        std::vector<Prop> props;
        glm::vec2 groundOrigin{0.0f};
        int columns = 0;
        int rows = 0;
        float waterLevel = -1e9f;
    };

    static uint32_t SeedFor(std::string_view sceneName, int pathId, int level);
    // The ground far from the road for a style and seed.
    static GroundShape::Base GroundBase(const SceneryStyle& style, const RoadProximity& road, uint32_t seed);
    // Where everything goes; pure, so tests can check it without building meshes.
    static Layout Plan(const SceneryStyle& style, const RoadProximity& road, uint32_t seed);
    // The model of a scenery around a road (an empty road gives a patch of scenery round the origin).
    static engine::GameObject* Build(std::string_view sceneName, const RoadShape& road, uint32_t seed);
};
