// The height of the ground around a road: right beside the road it lies just under the road's
// surface (so the road sits on it, on embankments where the road climbs), further out it turns
// into the scenery's own hills. Where two stretches of road meet at different heights (under a
// bridge) the ground keeps to the lower one. The road's supports and the scenery both use this,
// so they agree on where the ground is.
#pragma once

#include "art/RoadProximity.h"

#include <functional>
#include <vector>

class GroundShape {
public:
    using Base = std::function<float(float x, float z)>;

    // Within this distance of the centre line the ground follows the road alone.
    static constexpr float kFlatReach = 28.0f;
    // Beyond this distance the ground is the scenery's own.
    static constexpr float kBlendReach = 110.0f;
    // Under a bridge the ground keeps to the lower road this far out, so the bridge has a span
    // with room for pillars on either side of the road below.
    static constexpr float kUnderBridgeReach = 50.0f;
    // How far under the road surface the ground lies beside it.
    static constexpr float kBelowRoad = 0.3f;

    // base: the ground far from the road; none means flat at the road's average height.
    GroundShape(const RoadProximity& road, Base base = {});

    float HeightAt(float x, float z) const;
    struct Grid {
        std::vector<float> heights;
        // Distance to the road's centre line, or a huge number beyond kBlendReach.
        std::vector<float> roadDistance;
    };
    // Heights of a grid of points origin + (i, j) * cell, i < columns, j < rows, row by row;
    // the same values as HeightAt, worked out in one sweep over the road.
    Grid HeightGrid(const glm::vec2& origin, float cell, int columns, int rows) const;

    const RoadProximity& road() const { return *road_; }

private:
    float Combine(float base, float nearestDistance, float nearestHeight, float lowestNear) const;

    const RoadProximity* road_;
    Base base_;
};
