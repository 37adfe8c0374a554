/*
 * Turns a closed loop of points into a curve that can be read by distance. Measure stores the
 * running length at each point, and PointAt wraps a distance into the loop, finds its segment by
 * binary search and blends between the segment's ends. After measuring, the points are either
 * empty or at least two, which the segment search relies on.
 */
#include "art/RoadShape.h"

#include "data/RoadData.h"
#include "race/RoadPathManager.h"

#include <algorithm>
#include <cmath>

RoadShape::RoadShape(const std::vector<glm::vec3>& controlPoints) {
    if (controlPoints.size() < 2) {
        return;
    }
    std::vector<glm::vec3> loop(controlPoints);
    // Repeating the first point gives the stretch from the last control point back to the start.
    loop.push_back(controlPoints.front());
    RoadPathManager::SmoothPath(loop, points_);
    Measure();
}

void RoadShape::Measure() {
    lengths_.clear();
    length_ = 0.0f;
    // A lone point is dropped so that the shape counts as empty.
    if (points_.size() < 2) {
        points_.clear();
        return;
    }
    lengths_.reserve(points_.size());
    lengths_.push_back(0.0f);
    for (size_t i = 1; i < points_.size(); ++i) {
        length_ += glm::distance(points_[i - 1], points_[i]);
        lengths_.push_back(length_);
    }
}

RoadShape RoadShape::FromSmoothed(std::vector<glm::vec3> smoothedLoop) {
    RoadShape shape;
    shape.points_ = std::move(smoothedLoop);
    shape.Measure();
    return shape;
}

RoadShape RoadShape::FromTable(int pathId) { return RoadShape(RoadData::Instance().GetPointList(pathId)); }

float RoadShape::Wrap(float len) const {
    if (length_ <= 0.0f) {
        return 0.0f;
    }
    // fmod keeps the sign, so on a loop of 100, -30 stays -30 and needs the added length to become
    // 70.
    len = std::fmod(len, length_);
    return len < 0.0f ? len + length_ : len;
}

size_t RoadShape::SegmentAt(float len) const {
    // With lengths 0, 3, 7, a distance of 3 belongs to segment 1, which starts there. A distance
    // of 7 would give index 2 and is held to 1, the last segment. Needs at least two points.
    const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), len);
    const size_t index = upper == lengths_.begin() ? 0 : static_cast<size_t>(upper - lengths_.begin()) - 1;
    return std::min(index, points_.size() - 2);
}

glm::vec3 RoadShape::PointAt(float len, float offset) const {
    if (points_.size() < 2) {
        return points_.empty() ? glm::vec3(0.0f) : points_.front();
    }
    const float at = Wrap(len);
    const size_t i = SegmentAt(at);
    const glm::vec3& from = points_[i];
    const glm::vec3& to = points_[i + 1];
    const float segment = lengths_[i + 1] - lengths_[i];
    // Repeated points make a segment of zero length, which must not be divided by.
    const float t = segment > 0.0f ? std::clamp((at - lengths_[i]) / segment, 0.0f, 1.0f) : 0.0f;
    return from + (to - from) * t + LeftAt(at) * offset;
}

glm::vec3 RoadShape::LeftAt(float len) const {
    if (points_.size() < 2) {
        return {-1.0f, 0.0f, 0.0f};
    }
    const size_t i = SegmentAt(Wrap(len));
    const glm::vec3 direction = points_[i + 1] - points_[i];
    const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (horizontal <= 0.0f) {
        return glm::vec3(0.0f);
    }
    // Travel along +z gives (-1, 0, 0). Slope is ignored, so an offset never changes the height.
    return {-direction.z / horizontal, 0.0f, direction.x / horizontal};
}

float RoadShape::LoopDistance(float a, float b) const {
    // On a loop of 1000, distances 20 and 970 differ by 950, but are 50 apart across the start.
    const float d = std::abs(Wrap(a) - Wrap(b));
    return std::min(d, length_ - d);
}
