// Where the road is, for placing things beside it: samples of the centre line every couple of
// units in a grid, answering how far a ground point is from the road and how high the road is
// there. Samples that cross over another part of the road (a bridge) are marked, because the
// ground under them belongs to the road below.
#pragma once

#include "art/RoadShape.h"

#include <glm/glm.hpp>

#include <optional>
#include <unordered_map>
#include <vector>

class RoadProximity {
public:
    struct Sample {
        glm::vec3 point;
        float len = 0.0f;
        // Runs over another part of the road, well above it.
        bool overRoad = false;
        // Another part of the road runs over it.
        bool underRoad = false;
    };
    struct Nearest {
        float distance = 0.0f;
        float height = 0.0f;
        float len = 0.0f;
    };

    // Samples closer than this along the loop are the same stretch of road, not a crossing.
    static constexpr float kSameStretch = 150.0f;
    // How far apart (sideways) two parts of the road may be to count as crossing.
    static constexpr float kCrossingReach = 40.0f;
    // How much higher the upper part must be.
    static constexpr float kCrossingHeight = 5.0f;

    explicit RoadProximity(const RoadShape& shape, float spacing = 2.0f);

    // The nearest centre-line sample within maxDistance on the ground plane (x, z), leaving out
    // bridge samples unless includeBridges; nothing when none is that close.
    std::optional<Nearest> FindNearest(float x, float z, float maxDistance, bool includeBridges = false) const;
    // The lowest road height among the samples within radius (bridges left out), and within
    // underBridgeRadius for samples under a bridge; nothing if none.
    std::optional<float> LowestWithin(float x, float z, float radius, float underBridgeRadius = 0.0f) const;
    // True when no centre-line sample is within distance (x, z).
    bool IsClear(float x, float z, float distance) const { return !FindNearest(x, z, distance, true); }
    // True when the point is within reach of a part of the road other than the stretch at len.
    bool NearOtherStretch(float x, float z, float reach, float len) const;

    const std::vector<Sample>& samples() const { return samples_; }
    const RoadShape& shape() const { return *shape_; }
    // Bounds of the road on the ground plane.
    glm::vec2 minimum() const { return min_; }
    glm::vec2 maximum() const { return max_; }
    float averageHeight() const { return averageHeight_; }

private:
    static constexpr float kCell = 16.0f;
    static long long Key(int cx, int cz) { return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cz); }
    template <typename Visit>
    void ForEachNear(float x, float z, float radius, Visit visit) const;

    const RoadShape* shape_;
    std::vector<Sample> samples_;
    std::unordered_map<long long, std::vector<int>> cells_;
    glm::vec2 min_{0.0f};
    glm::vec2 max_{0.0f};
    float averageHeight_ = 0.0f;
};
