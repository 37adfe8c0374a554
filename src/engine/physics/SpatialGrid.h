// A uniform grid over the ground plane (x and z) that maps each cell to the colliders whose bounds
// reach into it. Cells hash into a fixed table of buckets, so the grid needs no bounds of its own
// and, once its buckets have grown, no allocation. Ids that share a bucket, or that reach into
// several cells of one query, come back more than once: callers filter.
#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class SpatialGrid {
public:
    static constexpr float kCellSize = 10.0f;
    // Beyond this many cells a collider is too big for the grid and is tested on its own.
    static constexpr int kMaxCellsPerEntry = 64;

    struct Range {
        int x0 = 0;
        int z0 = 0;
        int x1 = -1;
        int z1 = -1;
        bool operator==(const Range&) const = default;
        int64_t cellCount() const {
            return static_cast<int64_t>(x1 - x0 + 1) * static_cast<int64_t>(z1 - z0 + 1);
        }
    };

    SpatialGrid();

    // The cells under an axis-aligned box; false for bounds too far out (or not finite) to map.
    static bool RangeOf(const glm::vec3& min, const glm::vec3& max, Range& out);

    void Insert(int id, const Range& range);
    void Remove(int id, const Range& range);

    template <typename Visit>
    void ForEachInRange(const Range& range, Visit&& visit) const {
        for (int x = range.x0; x <= range.x1; ++x) {
            for (int z = range.z0; z <= range.z1; ++z) {
                for (const int id : buckets_[BucketOf(x, z)]) {
                    visit(id);
                }
            }
        }
    }

    // Walks the cells a segment crosses, nearest first. visit(id) is called for every id in each
    // cell; before a cell, keepGoing(entryDistance) may end the walk (once a nearer hit is known).
    // Returns false without visiting when the segment crosses more than maxCells cells.
    template <typename KeepGoing, typename Visit>
    bool ForEachAlongSegment(const glm::vec3& origin, const glm::vec3& direction, float length, int maxCells,
                             KeepGoing&& keepGoing, Visit&& visit) const {
        const float startX = origin.x / kCellSize;
        const float startZ = origin.z / kCellSize;
        // A straight up or down ray stays in its cell however long it is.
        const float spanX = direction.x != 0.0f ? direction.x * length / kCellSize : 0.0f;
        const float spanZ = direction.z != 0.0f ? direction.z * length / kCellSize : 0.0f;
        const float endX = startX + spanX;
        const float endZ = startZ + spanZ;
        if (!std::isfinite(endX) || !std::isfinite(endZ) || std::abs(startX) > kLimit || std::abs(startZ) > kLimit ||
            std::abs(endX) > kLimit || std::abs(endZ) > kLimit) {
            return false;
        }
        int x = static_cast<int>(std::floor(startX));
        int z = static_cast<int>(std::floor(startZ));
        const int lastX = static_cast<int>(std::floor(endX));
        const int lastZ = static_cast<int>(std::floor(endZ));
        const int steps = std::abs(lastX - x) + std::abs(lastZ - z);
        if (steps + 1 > maxCells) {
            return false;
        }
        const int stepX = spanX > 0.0f ? 1 : -1;
        const int stepZ = spanZ > 0.0f ? 1 : -1;
        constexpr float kNever = std::numeric_limits<float>::infinity();
        // Fraction of the segment at which the first cell border along one axis is crossed.
        auto firstBorder = [&](float start, int cell, int step, float span) {
            if (span == 0.0f) {
                return kNever;
            }
            const float corner = static_cast<float>(cell);
            const float toBorder = step > 0 ? corner + 1.0f - start : start - corner;
            return toBorder / std::abs(span);
        };
        float nextX = firstBorder(startX, x, stepX, spanX);
        float nextZ = firstBorder(startZ, z, stepZ, spanZ);
        const float deltaX = spanX != 0.0f ? 1.0f / std::abs(spanX) : kNever;
        const float deltaZ = spanZ != 0.0f ? 1.0f / std::abs(spanZ) : kNever;
        float entry = 0.0f;
        for (int step = 0; step <= steps; ++step) {
            if (!keepGoing(entry > 0.0f ? entry * length : 0.0f)) {
                return true;
            }
            for (const int id : buckets_[BucketOf(x, z)]) {
                visit(id);
            }
            if (step == steps) {
                break;
            }
            // Rounding must never carry the walk past the segment's last cell on either axis.
            const bool moveX = x != lastX && (z == lastZ || nextX < nextZ);
            if (moveX) {
                entry = nextX;
                nextX += deltaX;
                x += stepX;
            } else {
                entry = nextZ;
                nextZ += deltaZ;
                z += stepZ;
            }
        }
        return true;
    }

private:
    static constexpr size_t kBucketCount = 4096;
    static constexpr size_t kBucketReserve = 16;
    // Cell coordinates stay far inside int range.
    static constexpr float kLimit = 1e8f;

    static size_t BucketOf(int x, int z) {
        const uint32_t hash = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
        return hash & (kBucketCount - 1);
    }

    std::vector<std::vector<int>> buckets_;
};

}  // namespace engine
