#include "engine/physics/SpatialGrid.h"

#include <algorithm>

namespace engine {

SpatialGrid::SpatialGrid() : buckets_(kBucketCount) {
    // Room for a crowded stretch of road in every bucket up front, so that items streaming into
    // cells they have not been in before do not allocate in the middle of a race.
    for (auto& bucket : buckets_) {
        bucket.reserve(kBucketReserve);
    }
}

bool SpatialGrid::RangeOf(const glm::vec3& min, const glm::vec3& max, Range& out) {
    const float x0 = min.x / kCellSize;
    const float z0 = min.z / kCellSize;
    const float x1 = max.x / kCellSize;
    const float z1 = max.z / kCellSize;
    // Written so that NaN fails too.
    if (!(std::abs(x0) < kLimit && std::abs(z0) < kLimit && std::abs(x1) < kLimit && std::abs(z1) < kLimit)) {
        return false;
    }
    out.x0 = static_cast<int>(std::floor(x0));
    out.z0 = static_cast<int>(std::floor(z0));
    out.x1 = static_cast<int>(std::floor(x1));
    out.z1 = static_cast<int>(std::floor(z1));
    return true;
}

void SpatialGrid::Insert(int id, const Range& range) {
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) {
            buckets_[BucketOf(x, z)].push_back(id);
        }
    }
}

void SpatialGrid::Remove(int id, const Range& range) {
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) {
            auto& bucket = buckets_[BucketOf(x, z)];
            const auto found = std::find(bucket.begin(), bucket.end(), id);
            if (found != bucket.end()) {
                *found = bucket.back();
                bucket.pop_back();
            }
        }
    }
}

}  // namespace engine
