// The centre line of a race road exactly as the race builds it: the road table's control points
// closed into a loop and smoothed (RoadPathManager::SmoothPath), measured, and sampled like
// RoadPathManager::GetPointByLen (distance along the loop, lateral offset positive to the left
// of travel). The road's art is built from this, so it lies where the cars drive.
#pragma once

#include <glm/glm.hpp>

#include <vector>

class RoadShape {
public:
    RoadShape() = default;
    // The control points as the table lists them (the loop is closed here).
    explicit RoadShape(const std::vector<glm::vec3>& controlPoints);
    // Data/RoadData row pathId.
    static RoadShape FromTable(int pathId);
    // A loop already closed and smoothed (RoadPathManager::smoothPointList), measured here.
    static RoadShape FromSmoothed(std::vector<glm::vec3> smoothedLoop);

    bool empty() const { return length_ <= 0.0f; }
    float length() const { return length_; }
    const std::vector<glm::vec3>& points() const { return points_; }

    // The same point as RoadPathManager::GetPointByLen(len, offset) on this road.
    glm::vec3 PointAt(float len, float offset) const;
    // The unit vector to the left of travel (horizontal) at a distance, as GetPointByLen uses it.
    glm::vec3 LeftAt(float len) const;
    // Distance along the loop between two distances, the short way round.
    float LoopDistance(float a, float b) const;

private:
    void Measure();
    size_t SegmentAt(float len) const;
    float Wrap(float len) const;

    std::vector<glm::vec3> points_;
    std::vector<float> lengths_;
    float length_ = 0.0f;
};
