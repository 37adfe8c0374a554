// Tools for one cubic Bézier segment, used when authoring roads: evaluation, length, nearest
// point, extrema, splitting and joining, offset copies and bounding boxes. Everything is
// class-wide; the race itself does not call it.
#pragma once

#include <glm/glm.hpp>

#include <utility>

class BezierSpline {
public:
    struct BezierControls {
        glm::vec3 controlPt0{0.0f};
        glm::vec3 controlPt1{0.0f};
        glm::vec3 controlPt2{0.0f};
        glm::vec3 controlPt3{0.0f};
    };

    struct PointAndTangent {
        glm::vec3 point{0.0f};
        glm::vec3 tangent{0.0f};
    };

    struct Bounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };

    // Recursive length: pieces stop splitting once they are at most this long...
    static constexpr float kLengthPieceUnits = 0.1f;
    // ...or once their chord and half-chords agree within this.
    static constexpr float kLengthTolerance = 1e-6f;
    // Halvings at most, so a huge or ill-formed segment costs at most 2^20 pieces.
    static constexpr int kMaxLengthDepth = 20;
    static constexpr float kNewtonTolerance = 0.001f;
    static constexpr int kNewtonMaxSteps = 11;
    static constexpr int kNearestMaxIterations = 1000;

    BezierSpline() = delete;

    // Bernstein form (1−t)³P0 + 3(1−t)²tP1 + 3(1−t)t²P2 + t³P3.
    static glm::vec3 PointAlongBezier(float t, const BezierControls& c);
    static glm::vec3 DerivativeAlongBezier(float t, const BezierControls& c);
    static glm::vec3 SecondDerivativeAlongBezier(float t, const BezierControls& c);
    // Unit direction of travel. Where the derivative vanishes (an end whose neighbouring control
    // point coincides with it) the direction of the curve through t is used; a segment that does
    // not move at all gives the zero vector.
    static glm::vec3 TangentAlongBezier(float t, const BezierControls& c);
    static PointAndTangent PointAndTangentAlongBezier(float t, const BezierControls& c);

    static float CalculateLength(const BezierControls& c);
    // Length of the piece between parameters t0 and t1, splitting it at the middle until the two
    // half-chords are short enough or agree with the chord.
    static float CalculateSegmentLengthRecursive(float t0, float t1, const BezierControls& c);
    // Sum of `iterations` chords of equal parameter width; 0 when iterations is not positive.
    static float CalculateLengthBruteForce(const BezierControls& c, int iterations);

    // Parameter t in [0, 1] of the point of the segment nearest to `point` (evaluate it with
    // PointAlongBezier), found by a halving step search from t = 0.5; accurate to about epsilon
    // in t where the distance has one minimum.
    static float FindNearestPointOnSpline(const glm::vec3& point, const BezierControls& c,
                                          float epsilon = 0.001f);

    // Newton steps from `start` towards a parameter where the x (or z) component of the
    // derivative is zero, an extremum of x (z). The root found may lie outside [0, 1]; 0 when the
    // steps do not converge.
    static float NewtonRaphsonIterationX(float start, const BezierControls& c);
    static float NewtonRaphsonIterationZ(float start, const BezierControls& c);

    // De Casteljau split at parameter `ratio`: the pieces [0, ratio] and [ratio, 1], each
    // tracing exactly its part of the curve.
    static std::pair<BezierControls, BezierControls> SplitSpline(const BezierControls& c, float ratio);
    // One segment approximating `first` followed by `second`: it runs from first's start to
    // second's end with both end tangents kept, assuming the join sits at the parameter that
    // splits the total length in the pieces' ratio (exact for a split at that parameter).
    static BezierControls CombineSplines(const BezierControls& first, const BezierControls& second);

    // Copy of the segment moved `offset` sideways, positive to the left of travel. The up vector
    // runs from upStart at the start to upEnd at the end; the side at each end is
    // cross(tangent, up) normalised (zero where the tangent is parallel to up). The end handles
    // keep their direction, so neighbouring copies still join smoothly, and are scaled by
    // 1 − offset × curvature, so the copy of a circular arc is the concentric arc.
    static BezierControls CreateParallelSpline(const BezierControls& c, float offset,
                                               const glm::vec3& upStart, const glm::vec3& upEnd);
    // Length of that copy over the original's length; 1 for a segment of no length.
    static float CalculateParallelSplineLengthScale(const BezierControls& c, float offset,
                                                    const glm::vec3& upStart, const glm::vec3& upEnd);

    // The tightest box around the curve: its ends plus, per axis, the points where the
    // derivative's component is zero inside the segment.
    static Bounds CalculateBounds(const BezierControls& c);
    // The box around the four control points, which always contains the curve.
    static Bounds CalculateBoundsAxisAligned(const BezierControls& c);

private:
    static float SegmentLength(float t0, float t1, const BezierControls& c, int depth);
    static float NewtonOnAxis(float start, const BezierControls& c, int axis);
};
