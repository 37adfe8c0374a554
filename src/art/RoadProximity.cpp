/*
 * Samples a road's centre line at even steps, files the samples in a hash grid and answers
 * distance and height questions by searching just the cells that a circle touches. The constructor
 * fills the samples and the grid first and marks crossings second, with the same grid search the
 * queries use. Nothing changes after that. The shape is held by pointer, so it must outlive this
 * object.
 */
#include "art/RoadProximity.h"

#include <algorithm>
#include <cmath>
#include <limits>

RoadProximity::RoadProximity(const RoadShape& shape, float spacing) : shape_(&shape) {
    if (shape.empty()) {
        return;
    }
    // A loop shorter than the spacing still gets one sample. The steps are stretched to fit the
    // loop: 101 units at spacing 2 give 50 samples 2.02 apart, the last at 98.98, so the closing
    // point does not repeat the start.
    const int count = std::max(static_cast<int>(shape.length() / spacing), 1);
    samples_.reserve(static_cast<size_t>(count));
    min_ = glm::vec2(std::numeric_limits<float>::max());
    max_ = glm::vec2(-std::numeric_limits<float>::max());
    double heights = 0.0;
    for (int i = 0; i < count; ++i) {
        Sample sample;
        sample.len = shape.length() * static_cast<float>(i) / static_cast<float>(count);
        sample.point = shape.PointAt(sample.len, 0.0f);
        heights += sample.point.y;
        min_ = glm::min(min_, glm::vec2(sample.point.x, sample.point.z));
        max_ = glm::max(max_, glm::vec2(sample.point.x, sample.point.z));
        // Rounding down keeps cells equal in size across zero: x = -1 falls in cell -1, where a
        // plain cast would put it in cell 0 with x = 1.
        const int cx = static_cast<int>(std::floor(sample.point.x / kCell));
        const int cz = static_cast<int>(std::floor(sample.point.z / kCell));
        cells_[Key(cx, cz)].push_back(static_cast<int>(samples_.size()));
        samples_.push_back(sample);
    }
    averageHeight_ = static_cast<float>(heights / static_cast<double>(samples_.size()));
    // A sample is a bridge when another stretch of road runs close beside it, well below.
    std::vector<int> under;
    // This needs the finished grid, since the other stretch may come later in the loop. A sample
    // at height 12 is a bridge over one at 6, but not over one at 7.
    for (Sample& sample : samples_) {
        ForEachNear(sample.point.x, sample.point.z, kCrossingReach, [&](const Sample& other, float) {
            if (shape.LoopDistance(sample.len, other.len) > kSameStretch &&
                sample.point.y > other.point.y + kCrossingHeight) {
                sample.overRoad = true;
                under.push_back(static_cast<int>(&other - samples_.data()));
            }
        });
    }
    for (const int index : under) {
        samples_[static_cast<size_t>(index)].underRoad = true;
    }
}

template <typename Visit>
void RoadProximity::ForEachNear(float x, float z, float radius, Visit visit) const {
    // The cells cover the square around the circle: x = 20 with radius 10 gives cells 0 to 1. The
    // exact distance test follows, and samples arrive in cell order, not by distance.
    const int x0 = static_cast<int>(std::floor((x - radius) / kCell));
    const int x1 = static_cast<int>(std::floor((x + radius) / kCell));
    const int z0 = static_cast<int>(std::floor((z - radius) / kCell));
    const int z1 = static_cast<int>(std::floor((z + radius) / kCell));
    const float radiusSquared = radius * radius;
    for (int cx = x0; cx <= x1; ++cx) {
        for (int cz = z0; cz <= z1; ++cz) {
            const auto found = cells_.find(Key(cx, cz));
            if (found == cells_.end()) {
                continue;
            }
            for (const int index : found->second) {
                const Sample& sample = samples_[static_cast<size_t>(index)];
                const float dx = sample.point.x - x;
                const float dz = sample.point.z - z;
                const float d2 = dx * dx + dz * dz;
                if (d2 <= radiusSquared) {
                    visit(sample, d2);
                }
            }
        }
    }
}

std::optional<RoadProximity::Nearest> RoadProximity::FindNearest(float x, float z, float maxDistance,
                                                                 bool includeBridges) const {
    const Sample* best = nullptr;
    float bestSquared = std::numeric_limits<float>::max();
    ForEachNear(x, z, maxDistance, [&](const Sample& sample, float d2) {
        if ((includeBridges || !sample.overRoad) && d2 < bestSquared) {
            bestSquared = d2;
            best = &sample;
        }
    });
    if (best == nullptr) {
        return std::nullopt;
    }
    return Nearest{std::sqrt(bestSquared), best->point.y, best->len};
}

std::optional<float> RoadProximity::LowestWithin(float x, float z, float radius, float underBridgeRadius) const {
    std::optional<float> lowest;
    // The wider radius is searched, then narrowed per sample. With radii 10 and 30, a sample 20
    // away counts only if it lies under a bridge.
    const float reach = std::max(radius, underBridgeRadius);
    ForEachNear(x, z, reach, [&](const Sample& sample, float d2) {
        const float allowed = sample.underRoad ? reach : radius;
        if (!sample.overRoad && d2 <= allowed * allowed && (!lowest || sample.point.y < *lowest)) {
            lowest = sample.point.y;
        }
    });
    return lowest;
}

bool RoadProximity::NearOtherStretch(float x, float z, float reach, float len) const {
    bool near = false;
    ForEachNear(x, z, reach, [&](const Sample& sample, float) {
        // Bridge samples count here too, and the search runs on after a hit.
        near = near || shape_->LoopDistance(sample.len, len) > kSameStretch;
    });
    return near;
}
