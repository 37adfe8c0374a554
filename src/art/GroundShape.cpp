/*
 * Blends a base height with the height of the nearest road, then caps the result under the lowest
 * road close by. Combine holds that rule for single points and for grids alike; HeightAt and
 * HeightGrid differ in how they gather its inputs. HeightAt asks the road about one point, while
 * HeightGrid walks the road's samples once and lets each one update the grid points around it.
 */
#include "art/GroundShape.h"

#include <glm/glm.hpp>

#include <cmath>
#include <limits>

namespace {
// Stands for "no road in reach", both as a distance and as a lowest height.
constexpr float kNone = std::numeric_limits<float>::max();
}  // namespace

// Keeps a pointer to the road, so the road must outlive this object. The default base copies the
// average height once and does not follow later changes.
GroundShape::GroundShape(const RoadProximity& road, Base base) : road_(&road), base_(std::move(base)) {
    if (!base_) {
        const float level = road.averageHeight();
        base_ = [level](float, float) { return level; };
    }
}

// Halfway through the blend, at distance 69, follow is 0.5: with base 0 and a road at 10 the
// ground lies at 0.5 * 9.7 = 4.85.
float GroundShape::Combine(float base, float nearestDistance, float nearestHeight, float lowestNear) const {
    float height = base;
    if (nearestDistance < kBlendReach) {
        const float follow = 1.0f - glm::smoothstep(kFlatReach, kBlendReach, nearestDistance);
        height = glm::mix(base, nearestHeight - kBelowRoad, follow);
    }
    // Comes after the blend, so a nearer but higher road cannot lift the ground through a lower
    // one.
    if (lowestNear != kNone) {
        height = std::min(height, lowestNear - kBelowRoad);
    }
    return height;
}

float GroundShape::HeightAt(float x, float z) const {
    const auto nearest = road_->FindNearest(x, z, kBlendReach);
    const auto lowest = road_->LowestWithin(x, z, kFlatReach - 1.0f, kUnderBridgeReach);
    return Combine(base_(x, z), nearest ? nearest->distance : kNone, nearest ? nearest->height : 0.0f,
                   lowest ? *lowest : kNone);
}

GroundShape::Grid GroundShape::HeightGrid(const glm::vec2& origin, float cell, int columns, int rows) const {
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    std::vector<float> nearestSquared(count, kNone);
    std::vector<float> nearestHeight(count, 0.0f);
    std::vector<float> lowest(count, kNone);
    const float lowReach = kFlatReach - 1.0f;
    for (const RoadProximity::Sample& sample : road_->samples()) {
        if (sample.overRoad) {
            continue;
        }
        const glm::vec2 p(sample.point.x, sample.point.z);
        const float clampReach = sample.underRoad ? std::max(lowReach, kUnderBridgeReach) : lowReach;
        // The index range is cut to the grid and is empty for a sample too far away. It spans
        // kBlendReach, which must stay the largest reach, or the clamp below would miss points.
        const int i0 = std::max(static_cast<int>(std::ceil((p.x - kBlendReach - origin.x) / cell)), 0);
        const int i1 = std::min(static_cast<int>(std::floor((p.x + kBlendReach - origin.x) / cell)), columns - 1);
        const int j0 = std::max(static_cast<int>(std::ceil((p.y - kBlendReach - origin.y) / cell)), 0);
        const int j1 = std::min(static_cast<int>(std::floor((p.y + kBlendReach - origin.y) / cell)), rows - 1);
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                const glm::vec2 q = origin + glm::vec2(static_cast<float>(i), static_cast<float>(j)) * cell;
                const glm::vec2 d = q - p;
                const float d2 = glm::dot(d, d);
                const size_t at = static_cast<size_t>(j) * static_cast<size_t>(columns) + static_cast<size_t>(i);
                if (d2 < nearestSquared[at]) {
                    nearestSquared[at] = d2;
                    nearestHeight[at] = sample.point.y;
                }
                if (d2 <= clampReach * clampReach && sample.point.y < lowest[at]) {
                    lowest[at] = sample.point.y;
                }
            }
        }
    }
    Grid grid;
    grid.heights.resize(count);
    grid.roadDistance.resize(count);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const size_t at = static_cast<size_t>(j) * static_cast<size_t>(columns) + static_cast<size_t>(i);
            const glm::vec2 q = origin + glm::vec2(static_cast<float>(i), static_cast<float>(j)) * cell;
            const float distance = nearestSquared[at] == kNone ? kNone : std::sqrt(nearestSquared[at]);
            grid.heights[at] = Combine(base_(q.x, q.y), distance, nearestHeight[at], lowest[at]);
            grid.roadDistance[at] = distance;
        }
    }
    return grid;
}
