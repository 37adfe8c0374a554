/*
 * Checks the cubic curve functions of BezierSpline against shapes whose answers can be worked out
 * by hand, and against the curve itself sampled closely. A straight line gives plain lengths,
 * parameters and offsets, a quarter circle gives arc lengths and concentric copies, and a lopsided
 * curve tries derivatives, splits and bounds. The checks build on each other: points are the
 * yardstick for the first derivative, and that one for the second. The tests share constant
 * control points and change no state, so their order does not matter. Collapsed, vertical and huge
 * curves come last, where plain formulas would divide by zero or pile up rounding errors.
 */
#include "race/BezierSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Controls = BezierSpline::BezierControls;

// Evenly spaced points along +z: the curve is the straight line from 0 to 30 at constant speed.
const Controls kStraight{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}};

// The usual four-point approximation of a quarter circle around the origin, from +x to +z.
Controls QuarterCircle(float radius) {
    // The factor is 4/3 · (√2 − 1), the handle length that puts the middle of the curve exactly on
    // the circle. For radius 10 the handles are about 5.52 long. Elsewhere the curve strays from
    // the circle by less than 0.03 percent, which is why the arc tests allow a small relative
    // error.
    const float handle = 0.5522847498f * radius;
    return {{radius, 0, 0}, {radius, 0, handle}, {handle, 0, radius}, {0, 0, radius}};
}

// Bulges past its end points on every axis, so its control points stick out of the curve's box.
const Controls kBulging{{0, 0, 0}, {4, 6, -3}, {1, -5, 8}, {3, 1, 2}};

// Compares the axes one by one, so a failure shows which of them is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierSplineTest, StraightLineLengthNearestPointSplitAndBounds) {
    EXPECT_NEAR(BezierSpline::CalculateLength(kStraight), 30.0f, 1e-4f);
    // Seven pieces are enough here because chords on a straight line lose no length.
    EXPECT_NEAR(BezierSpline::CalculateLengthBruteForce(kStraight, 7), 30.0f, 1e-4f);

    // On this line t is simply z / 30, so 12 gives 0.4 and 27 gives 0.9, whatever the sideways
    // distance. Points at −8 and 45 lie off the ends and belong to 0 and 1.
    struct Query {
        glm::vec3 point;
        float expectedT;
    };
    // Beside the line, on it, and beyond either end (the search stops within a step of the end).
    for (const Query& query : {Query{{5, 1, 12}, 0.4f}, Query{{0, 0, 27}, 0.9f}, Query{{-3, 0, -8}, 0.0f},
                               Query{{2, 2, 45}, 1.0f}}) {
        const float t = BezierSpline::FindNearestPointOnSpline(query.point, kStraight);
        EXPECT_NEAR(t, query.expectedT, 0.002f) << query.point.z;
        // The tolerance above would let a value just outside the segment pass, so the range is
        // checked separately and without slack.
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, 1.0f);
    }

    // Both halves must contain the cut point, 15, as their own end, or a road built from the
    // pieces would have a gap.
    const auto [front, back] = BezierSpline::SplitSpline(kStraight, 0.5f);
    ExpectNear(front.controlPt3, {0, 0, 15}, 1e-5f);
    ExpectNear(back.controlPt0, {0, 0, 15}, 1e-5f);
    EXPECT_NEAR(BezierSpline::CalculateLength(front), 15.0f, 1e-4f);
    EXPECT_NEAR(BezierSpline::CalculateLength(back), 15.0f, 1e-4f);

    // The two ways of finding bounds agree here because the outermost control points are the ends
    // of the line, which the curve does reach.
    for (const BezierSpline::Bounds& bounds :
         {BezierSpline::CalculateBounds(kStraight), BezierSpline::CalculateBoundsAxisAligned(kStraight)}) {
        ExpectNear(bounds.min, {0, 0, 0}, 1e-6f);
        ExpectNear(bounds.max, {0, 0, 30}, 1e-6f);
    }
}

TEST(BezierSplineTest, DerivativesMatchTheCurvesOwnDifferences) {
    // The step for the central differences. A much smaller one would drown in float rounding, a
    // larger one would blur the bend. The chosen t values keep t − h and t + h inside the segment.
    const float h = 1e-3f;
    for (float t : {0.1f, 0.35f, 0.8f}) {
        const glm::vec3 slope = (BezierSpline::PointAlongBezier(t + h, kBulging) -
                                 BezierSpline::PointAlongBezier(t - h, kBulging)) / (2 * h);
        ExpectNear(BezierSpline::DerivativeAlongBezier(t, kBulging), slope, 0.01f);
        // Uses the first derivative, which the lines above have just compared with the points
        // themselves.
        const glm::vec3 bend = (BezierSpline::DerivativeAlongBezier(t + h, kBulging) -
                                BezierSpline::DerivativeAlongBezier(t - h, kBulging)) / (2 * h);
        ExpectNear(BezierSpline::SecondDerivativeAlongBezier(t, kBulging), bend, 0.01f);

        const BezierSpline::PointAndTangent both = BezierSpline::PointAndTangentAlongBezier(t, kBulging);
        ExpectNear(both.point, BezierSpline::PointAlongBezier(t, kBulging), 1e-6f);
        // The tangent is the slope brought to length one, so it tells the direction but not the
        // speed.
        ExpectNear(both.tangent, glm::normalize(slope), 1e-3f);
    }
    ExpectNear(BezierSpline::PointAlongBezier(0, kBulging), kBulging.controlPt0, 1e-6f);
    ExpectNear(BezierSpline::PointAlongBezier(1, kBulging), kBulging.controlPt3, 1e-6f);
}

TEST(BezierSplineTest, TangentWhereAHandleSitsOnItsEndPointStillPointsAlongTheCurve) {
    // The derivative at t = 0 is three times the step from the first control point to the second,
    // which is zero here, and normalizing it would give NaN. The curve runs straight along the
    // diagonal, so the right direction is still known at both ends.
    const Controls noHandles{{0, 0, 0}, {0, 0, 0}, {10, 0, 10}, {10, 0, 10}};
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1));
    ExpectNear(BezierSpline::TangentAlongBezier(0, noHandles), diagonal, 1e-3f);
    ExpectNear(BezierSpline::TangentAlongBezier(1, noHandles), diagonal, 1e-3f);
}

TEST(BezierSplineTest, QuarterCircleLengthMatchesTheArcAndTheBruteForceSum) {
    for (float radius : {1.0f, 10.0f, 250.0f}) {
        const Controls arc = QuarterCircle(radius);
        const float length = BezierSpline::CalculateLength(arc);
        // A quarter of the circumference, π/2 times the radius: about 15.7 for radius 10. The
        // tolerances grow with it, so the small and the large arc are held to the same relative
        // accuracy.
        const float arcLength = std::numbers::pi_v<float> / 2 * radius;
        EXPECT_NEAR(length, arcLength, arcLength * 0.001f) << radius;
        EXPECT_NEAR(length, BezierSpline::CalculateLengthBruteForce(arc, 20000), arcLength * 1e-4f) << radius;
    }
}

TEST(BezierSplineTest, SplitPiecesTraceTheirPartOfTheCurve) {
    for (float ratio : {0.2f, 0.5f, 0.73f}) {
        const auto [front, back] = BezierSpline::SplitSpline(kBulging, ratio);
        // A t on a piece has to be mapped back to the whole curve. With a ratio of 0.2, t = 0.6 is
        // 0.12 on the whole for the front piece and 0.2 + 0.6 · 0.8 = 0.68 for the back piece.
        for (float t : {0.0f, 0.3f, 0.6f, 1.0f}) {
            ExpectNear(BezierSpline::PointAlongBezier(t, front),
                       BezierSpline::PointAlongBezier(t * ratio, kBulging), 1e-4f);
            ExpectNear(BezierSpline::PointAlongBezier(t, back),
                       BezierSpline::PointAlongBezier(ratio + t * (1 - ratio), kBulging), 1e-4f);
        }
    }
}

TEST(BezierSplineTest, SplitThenCombineKeepsEndPointsAndEndTangents) {
    const Controls arc = QuarterCircle(10);
    // The inner control points are left out of this loop, since joining is only asked to keep the
    // ends and their directions for uneven pieces.
    for (const Controls& original : {arc, kBulging}) {
        for (float ratio : {0.3f, 0.5f, 0.8f}) {
            const auto [front, back] = BezierSpline::SplitSpline(original, ratio);
            const Controls joined = BezierSpline::CombineSplines(front, back);
            ExpectNear(joined.controlPt0, original.controlPt0, 1e-5f);
            ExpectNear(joined.controlPt3, original.controlPt3, 1e-5f);
            ExpectNear(BezierSpline::TangentAlongBezier(0, joined), BezierSpline::TangentAlongBezier(0, original),
                       1e-4f);
            ExpectNear(BezierSpline::TangentAlongBezier(1, joined), BezierSpline::TangentAlongBezier(1, original),
                       1e-4f);
        }
    }
    // Halves of equal length re-join into the very segment they came from.
    const auto [front, back] = BezierSpline::SplitSpline(arc, 0.5f);
    const Controls joined = BezierSpline::CombineSplines(front, back);
    // The inner control points set the shape between the ends, so with these two matching as well
    // the whole curve is restored.
    ExpectNear(joined.controlPt1, arc.controlPt1, 1e-3f);
    ExpectNear(joined.controlPt2, arc.controlPt2, 1e-3f);
}

TEST(BezierSplineTest, NewtonFindsTheExtremumOfXAndOfZ) {
    // x(t)' / 3 = 4 − 14t + 9t², whose root inside the segment is (14 − √52) / 18.
    const Controls bulgeInX{{0, 0, 0}, {4, 0, 1}, {1, 0, 2}, {0, 0, 3}};
    // Has the same numbers in z as the curve above has in x, so one expected root, about 0.377,
    // serves both functions. The other root is about 1.18, outside the segment.
    const Controls bulgeInZ{{0, 0, 0}, {1, 0, 4}, {2, 0, 1}, {3, 0, 0}};
    const float expected = (14.0f - std::sqrt(52.0f)) / 18.0f;
    // The starts lie on both sides of the root, so the search has to work forwards as well as
    // backwards.
    for (float start : {0.0f, 0.2f, 0.6f}) {
        EXPECT_NEAR(BezierSpline::NewtonRaphsonIterationX(start, bulgeInX), expected, 1e-3f) << start;
        EXPECT_NEAR(BezierSpline::NewtonRaphsonIterationZ(start, bulgeInZ), expected, 1e-3f) << start;
    }
    // Speed along x (z) is constant on the straight line: there is no extremum to converge to.
    EXPECT_EQ(BezierSpline::NewtonRaphsonIterationZ(0.5f, kStraight), 0.0f);
    // With even spacing the second derivative is zero, and a Newton step would divide by it. The
    // answer 0 is exact, a fixed result rather than a value the search came near to.
    const Controls straightInX{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(BezierSpline::NewtonRaphsonIterationX(0.5f, straightInX), 0.0f);
}

TEST(BezierSplineTest, BoundsHoldEverySampleAndAreTighterThanTheControlPoints) {
    const BezierSpline::Bounds bounds = BezierSpline::CalculateBounds(kBulging);
    // Starting from the opposite infinities lets the first sample set both corners, with no
    // special case for it.
    glm::vec3 sampledMin(INFINITY);
    glm::vec3 sampledMax(-INFINITY);
    for (int i = 0; i <= 4000; ++i) {
        // Counting up to and including 4000 covers t = 0 and t = 1, which matters because an end
        // point can be the extreme on an axis.
        const glm::vec3 point = BezierSpline::PointAlongBezier(static_cast<float>(i) / 4000, kBulging);
        sampledMin = glm::min(sampledMin, point);
        sampledMax = glm::max(sampledMax, point);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // These two checks make sure that no sample sticks out of the box, the next two that the
        // box is not larger than it needs to be. Either pair alone would accept a wrong box.
        EXPECT_LE(bounds.min[axis], sampledMin[axis] + 1e-5f) << axis;
        EXPECT_GE(bounds.max[axis], sampledMax[axis] - 1e-5f) << axis;
        EXPECT_NEAR(bounds.min[axis], sampledMin[axis], 1e-3f) << axis;
        EXPECT_NEAR(bounds.max[axis], sampledMax[axis], 1e-3f) << axis;
    }
    const BezierSpline::Bounds controlBox = BezierSpline::CalculateBoundsAxisAligned(kBulging);
    // Read straight off the control points: x runs from 0 to 4, y from −5 to 6 and z from −3 to 8.
    ExpectNear(controlBox.min, {0, -5, -3}, 1e-6f);
    ExpectNear(controlBox.max, {4, 6, 8}, 1e-6f);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LT(bounds.max[axis] - bounds.min[axis], controlBox.max[axis] - controlBox.min[axis] - 0.5f) << axis;
    }
}

TEST(BezierSplineTest, ParallelCopyOfAStraightLineShiftsLeftOfTravel) {
    const glm::vec3 up(0, 1, 0);
    const Controls left = BezierSpline::CreateParallelSpline(kStraight, 2, up, up);
    // Travelling along +z with y up, left is −x here, so an offset of 2 lands at −2 and an offset
    // of −2 at +2.
    ExpectNear(left.controlPt0, {-2, 0, 0}, 1e-5f);
    ExpectNear(left.controlPt3, {-2, 0, 30}, 1e-5f);
    ExpectNear(BezierSpline::PointAlongBezier(0.5f, left), {-2, 0, 15}, 1e-5f);
    ExpectNear(BezierSpline::CreateParallelSpline(kStraight, -2, up, up).controlPt0, {2, 0, 0}, 1e-5f);
    // A straight copy is as long as its original, so the scale is 1.
    EXPECT_NEAR(BezierSpline::CalculateParallelSplineLengthScale(kStraight, 2, up, up), 1.0f, 1e-5f);
}

TEST(BezierSplineTest, ParallelCopyOfAnArcIsTheConcentricArc) {
    const glm::vec3 up(0, 1, 0);
    const Controls arc = QuarterCircle(10);
    // The arc turns left, so a positive offset moves towards the centre. Copies without the
    // handle scaling miss the concentric arc by several percent.
    for (float offset : {2.0f, -3.0f}) {
        // An offset of 2 gives radius 8, and −3 gives 13 on the outside of the bend. The length
        // scale follows from that as 0.8 and 1.3.
        const float radius = 10 - offset;
        const Controls copy = BezierSpline::CreateParallelSpline(arc, offset, up, up);
        for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
            // Points between the ends are checked too, because a copy with wrong handles would
            // still start and finish on the right circle.
            EXPECT_NEAR(glm::length(BezierSpline::PointAlongBezier(t, copy)), radius, radius * 3e-3f) << t;
        }
        ExpectNear(BezierSpline::TangentAlongBezier(0, copy), BezierSpline::TangentAlongBezier(0, arc), 1e-5f);
        ExpectNear(BezierSpline::TangentAlongBezier(1, copy), BezierSpline::TangentAlongBezier(1, arc), 1e-5f);
        EXPECT_NEAR(BezierSpline::CalculateParallelSplineLengthScale(arc, offset, up, up), radius / 10, 1e-3f);
    }
}

TEST(BezierSplineTest, DegenerateSegmentsFinishWithSoundResults) {
    const glm::vec3 spot(3, -1, 7);
    // With four equal control points there is neither length nor direction, so anything that
    // normalizes or divides by speed has to handle zero here.
    const Controls point{spot, spot, spot, spot};
    const glm::vec3 up(0, 1, 0);
    EXPECT_NEAR(BezierSpline::CalculateLength(point), 0.0f, 1e-4f);
    EXPECT_NEAR(BezierSpline::CalculateLengthBruteForce(point, 100), 0.0f, 1e-4f);
    // Zero pieces must give a length of zero and not a division by zero.
    EXPECT_EQ(BezierSpline::CalculateLengthBruteForce(kStraight, 0), 0.0f);
    const float t = BezierSpline::FindNearestPointOnSpline({0, 0, 0}, point);
    // Every t is equally near on a single point, so the test asks only for one inside the range,
    // and below for the point it leads to.
    EXPECT_GE(t, 0.0f);
    EXPECT_LE(t, 1.0f);
    ExpectNear(BezierSpline::PointAlongBezier(t, point), spot, 1e-5f);
    // An exact zero vector. A NaN would fail this comparison, since it equals nothing.
    EXPECT_EQ(BezierSpline::TangentAlongBezier(0.5f, point), glm::vec3(0.0f));
    EXPECT_EQ(BezierSpline::NewtonRaphsonIterationX(0.5f, point), 0.0f);
    const BezierSpline::Bounds bounds = BezierSpline::CalculateBounds(point);
    EXPECT_EQ(bounds.min, spot);
    EXPECT_EQ(bounds.max, spot);
    // Without a direction there is no side to move to, so the copy stays on the spot, and the
    // length scale below falls back to a neutral 1.
    EXPECT_EQ(BezierSpline::CreateParallelSpline(point, 2, up, up).controlPt0, spot);
    EXPECT_EQ(BezierSpline::CalculateParallelSplineLengthScale(point, 2, up, up), 1.0f);

    // A zero-length piece adds nothing when joined.
    const Controls onward{spot, spot + glm::vec3(0, 0, 10), spot + glm::vec3(0, 0, 20), spot + glm::vec3(0, 0, 30)};
    // The lengths of the pieces decide how the handles are stretched, and here one of them is
    // zero. The joined curve must come out as the other piece, inner control points included.
    const Controls joined = BezierSpline::CombineSplines(point, onward);
    ExpectNear(joined.controlPt0, onward.controlPt0, 1e-6f);
    ExpectNear(joined.controlPt1, onward.controlPt1, 1e-6f);
    ExpectNear(joined.controlPt2, onward.controlPt2, 1e-6f);
    ExpectNear(joined.controlPt3, onward.controlPt3, 1e-6f);
    // A direction parallel to up has no side: the copy stays where it is instead of turning NaN.
    const Controls vertical{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
    EXPECT_EQ(BezierSpline::CreateParallelSpline(vertical, 2, up, up).controlPt3, vertical.controlPt3);

    // Far larger than any road, so rounding keeps chord and half-chords apart: the depth limit stops
    // the halving before millions of tiny pieces pile up their rounding errors (1.8 % without it).
    const Controls huge = QuarterCircle(1e6f);
    // The tolerance is 2000 on a length of about 1,570,800, roughly 0.13 percent, so an error of
    // 1.8 percent, about 28,000, would be caught.
    EXPECT_NEAR(BezierSpline::CalculateLength(huge), std::numbers::pi_v<float> / 2 * 1e6f, 1e6f * 0.002f);
}

}  // namespace
