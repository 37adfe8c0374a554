/*
 * Evaluates a cubic segment and its derivatives, and builds the other operations on those. Length
 * comes from recursive halving, and joining and the parallel length ratio rest on it. Parallel
 * copies combine the end tangents with the curvature there, while the tight bounds solve for the
 * zeros of the derivative on each axis. No state is kept between calls, so order does not matter.
 * Degenerate input such as coinciding points is caught by small thresholds, giving zero vectors or
 * neutral factors in place of divisions by zero.
 */
#include "race/BezierSpline.h"

#include <array>
#include <cmath>

namespace {

// Squared lengths below this count as no movement at all.
constexpr float kTinySquared = 1e-12f;
// Share of the joined length below which a piece counts as no piece at all.
constexpr float kNegligibleShare = 1e-6f;
// Parameter distance used to find the direction of travel where the derivative vanishes.
constexpr float kTangentProbe = 1e-3f;

glm::vec3 SideDirection(const glm::vec3& tangent, const glm::vec3& up) {
    const glm::vec3 side = glm::cross(tangent, up);
    const float lengthSquared = glm::dot(side, side);
    // Written as a negated comparison so that NaN also ends up here, as does a tangent parallel to
    // up.
    if (!(lengthSquared > kTinySquared)) {
        return glm::vec3(0.0f);
    }
    return side / std::sqrt(lengthSquared);
}

// How much an end handle stretches on the offset curve: moving towards the inside of a bend
// shortens the curve by 1 − offset × curvature (a circle of radius r offset by d has radius r − d).
float HandleScale(const glm::vec3& derivative, const glm::vec3& secondDerivative, const glm::vec3& side,
                  float offset) {
    const float speedSquared = glm::dot(derivative, derivative);
    // An end whose handle has no length has no usable curvature, so the handle is left unscaled.
    if (!(speedSquared > kTinySquared)) {
        return 1.0f;
    }
    // The side is perpendicular to travel, so this quotient is the curvature towards it. On a
    // circle of radius 10 bending to that side it is 0.1: an offset of 2 gives a scale of 0.8, and
    // -2 gives 1.2.
    const float curvatureTowardsSide = glm::dot(secondDerivative, side) / speedSquared;
    return 1.0f - offset * curvatureTowardsSide;
}

// Parameters in (0, 1) where one component of the derivative is zero. Per axis the derivative
// over 3 is a t² + b t + c, a quadratic in t.
int DerivativeRoots(double p0, double p1, double p2, double p3, std::array<double, 2>& roots) {
    const double d0 = p1 - p0;
    const double d1 = p2 - p1;
    const double d2 = p3 - p2;
    const double a = d0 - 2.0 * d1 + d2;
    const double b = 2.0 * (d1 - d0);
    const double c = d0;
    int count = 0;
    auto keep = [&](double t) {
        // The ends are left out because CalculateBounds already starts from them.
        if (t > 0.0 && t < 1.0) {
            roots[count++] = t;
        }
    };
    // The quadratic term vanishes for values such as 0, 1, 1, 0: b is -2 and c is 1, so the single
    // root is 0.5. With b zero as well the derivative is constant and there is no root to keep.
    if (a == 0.0) {
        if (b != 0.0) {
            keep(-c / b);
        }
        return count;
    }
    const double discriminant = b * b - 4.0 * a * c;
    // No real root means this component only rises or only falls, so its extremes are at the ends.
    if (discriminant < 0.0) {
        return count;
    }
    // The form that avoids cancellation, so a nearly linear derivative still gives its root.
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    // For values 0, 2, -1, 1 the coefficients are 10, -10 and 2, and q is about 7.236. The roots
    // are then q / a, about 0.724, and c / q, about 0.276.
    keep(q / a);
    // q is zero only when b and c are both zero; the double root is then t = 0, which keep would
    // reject anyway.
    if (q != 0.0) {
        keep(c / q);
    }
    return count;
}

}  // namespace

glm::vec3 BezierSpline::PointAlongBezier(float t, const BezierControls& c) {
    const float u = 1.0f - t;
    return u * u * u * c.controlPt0 + 3.0f * u * u * t * c.controlPt1 + 3.0f * u * t * t * c.controlPt2 +
           t * t * t * c.controlPt3;
}

glm::vec3 BezierSpline::DerivativeAlongBezier(float t, const BezierControls& c) {
    const float u = 1.0f - t;
    return 3.0f * u * u * (c.controlPt1 - c.controlPt0) + 6.0f * u * t * (c.controlPt2 - c.controlPt1) +
           3.0f * t * t * (c.controlPt3 - c.controlPt2);
}

glm::vec3 BezierSpline::SecondDerivativeAlongBezier(float t, const BezierControls& c) {
    const float u = 1.0f - t;
    return 6.0f * u * (c.controlPt2 - 2.0f * c.controlPt1 + c.controlPt0) +
           6.0f * t * (c.controlPt3 - 2.0f * c.controlPt2 + c.controlPt1);
}

glm::vec3 BezierSpline::TangentAlongBezier(float t, const BezierControls& c) {
    glm::vec3 direction = DerivativeAlongBezier(t, c);
    if (!(glm::dot(direction, direction) > kTinySquared)) {
        // Clamped so the probe stays on the segment: at t = 0 it compares the points at 0 and
        // 0.001.
        const float before = std::fmax(t - kTangentProbe, 0.0f);
        const float after = std::fmin(t + kTangentProbe, 1.0f);
        direction = PointAlongBezier(after, c) - PointAlongBezier(before, c);
    }
    const float lengthSquared = glm::dot(direction, direction);
    if (!(lengthSquared > kTinySquared)) {
        return glm::vec3(0.0f);
    }
    return direction / std::sqrt(lengthSquared);
}

BezierSpline::PointAndTangent BezierSpline::PointAndTangentAlongBezier(float t, const BezierControls& c) {
    return {PointAlongBezier(t, c), TangentAlongBezier(t, c)};
}

float BezierSpline::CalculateLength(const BezierControls& c) { return CalculateSegmentLengthRecursive(0.0f, 1.0f, c); }

float BezierSpline::CalculateSegmentLengthRecursive(float t0, float t1, const BezierControls& c) {
    return SegmentLength(t0, t1, c, 0);
}

// Compares the direct chord with the two half-chords through the middle parameter and recurses
// into both halves while they differ. An evenly spaced straight segment of length 10 agrees at
// once and returns 10 without splitting.
float BezierSpline::SegmentLength(float t0, float t1, const BezierControls& c, int depth) {
    const glm::vec3 start = PointAlongBezier(t0, c);
    const glm::vec3 end = PointAlongBezier(t1, c);
    const float tMid = 0.5f * (t0 + t1);
    const glm::vec3 mid = PointAlongBezier(tMid, c);
    const float chord = glm::length(end - start);
    const float halfChords = glm::length(mid - start) + glm::length(end - mid);
    // All three conditions must hold to split further. With NaN points the comparisons are false,
    // so the recursion ends immediately and returns NaN.
    if (depth < kMaxLengthDepth && halfChords > kLengthPieceUnits &&
        std::fabs(halfChords - chord) > kLengthTolerance) {
        return SegmentLength(t0, tMid, c, depth + 1) + SegmentLength(tMid, t1, c, depth + 1);
    }
    return halfChords;
}

float BezierSpline::CalculateLengthBruteForce(const BezierControls& c, int iterations) {
    float length = 0.0f;
    glm::vec3 previous = c.controlPt0;
    for (int i = 1; i <= iterations; ++i) {
        // The parameter is computed afresh from i, so rounding does not build up and the last
        // chord ends at exactly t = 1.
        const glm::vec3 next = PointAlongBezier(static_cast<float>(i) / static_cast<float>(iterations), c);
        length += glm::length(next - previous);
        previous = next;
    }
    return length;
}

// Each pass halves the step and moves to the nearer of the two points that far either side of t.
// With the default epsilon the step falls from 0.5 to about 0.00098 in nine passes. On a curve
// with several local minima it may settle on one that is not the nearest.
float BezierSpline::FindNearestPointOnSpline(const glm::vec3& point, const BezierControls& c, float epsilon) {
    float t = 0.5f;
    float step = 0.5f;
    // The pass limit matters for a negative epsilon, which the step can never fall to.
    for (int i = 0; i < kNearestMaxIterations && step > epsilon; ++i) {
        // The steps used are 1/4, 1/8, ...: together less than 1/2, so t never leaves (0, 1).
        step *= 0.5f;
        const float lower = t - step;
        const float upper = t + step;
        const glm::vec3 toLower = PointAlongBezier(lower, c) - point;
        const glm::vec3 toUpper = PointAlongBezier(upper, c) - point;
        // The current t is not a candidate, so every pass moves; a tie goes to the upper side.
        t = glm::dot(toLower, toLower) < glm::dot(toUpper, toUpper) ? lower : upper;
    }
    return t;
}

// Axis is 0 for x and 2 for z. For values 0, 1, 1, 0 and a start of 0.2 the slope is 1.8 and the
// second derivative -6, so the first step lands on 0.5 and the second confirms it. A result of 0
// can mean failure or a genuine root at 0, and callers cannot tell which.
float BezierSpline::NewtonOnAxis(float start, const BezierControls& c, int axis) {
    float t = start;
    for (int i = 0; i < kNewtonMaxSteps; ++i) {
        const float slope = DerivativeAlongBezier(t, c)[axis];
        const float curvature = SecondDerivativeAlongBezier(t, c)[axis];
        const float next = t - slope / curvature;
        // A flat second derivative sends the step to infinity or NaN: no extremum to find.
        if (!std::isfinite(next)) {
            return 0.0f;
        }
        if (std::fabs(next - t) < kNewtonTolerance) {
            return next;
        }
        t = next;
    }
    return 0.0f;
}

float BezierSpline::NewtonRaphsonIterationX(float start, const BezierControls& c) { return NewtonOnAxis(start, c, 0); }

float BezierSpline::NewtonRaphsonIterationZ(float start, const BezierControls& c) { return NewtonOnAxis(start, c, 2); }

std::pair<BezierSpline::BezierControls, BezierSpline::BezierControls> BezierSpline::SplitSpline(
    const BezierControls& c, float ratio) {
    // Repeated blending at the same ratio: 0, 1, 1, 0 at 0.5 gives 0.5, 1, 0.5, then 0.75 and
    // 0.75, then 0.75. The pieces are 0, 0.5, 0.75, 0.75 and 0.75, 0.75, 0.5, 0, sharing the split
    // point.
    const glm::vec3 p01 = glm::mix(c.controlPt0, c.controlPt1, ratio);
    const glm::vec3 p12 = glm::mix(c.controlPt1, c.controlPt2, ratio);
    const glm::vec3 p23 = glm::mix(c.controlPt2, c.controlPt3, ratio);
    const glm::vec3 p012 = glm::mix(p01, p12, ratio);
    const glm::vec3 p123 = glm::mix(p12, p23, ratio);
    const glm::vec3 split = glm::mix(p012, p123, ratio);
    return {BezierControls{c.controlPt0, p01, p012, split}, BezierControls{split, p123, p23, c.controlPt3}};
}

BezierSpline::BezierControls BezierSpline::CombineSplines(const BezierControls& first, const BezierControls& second) {
    const float firstLength = CalculateLength(first);
    const float secondLength = CalculateLength(second);
    const float total = firstLength + secondLength;
    // Two pieces without length would give 0 / 0, so the middle is used instead. Both outer
    // handles are then divided by 0.5, which undoes a split at the middle: a handle of 0.5 becomes
    // 1 again.
    const float ratio = total > 0.0f ? firstLength / total : 0.5f;
    // A piece of (next to) no length adds nothing to the curve: the other piece alone is the answer.
    if (ratio < kNegligibleShare) {
        return {first.controlPt0, second.controlPt1, second.controlPt2, second.controlPt3};
    }
    if (ratio > 1.0f - kNegligibleShare) {
        return {first.controlPt0, first.controlPt1, first.controlPt2, second.controlPt3};
    }
    // A split at ratio r shrinks the first piece's end handles by r and the second's by 1 − r.
    return {first.controlPt0, first.controlPt0 + (first.controlPt1 - first.controlPt0) / ratio,
            second.controlPt3 + (second.controlPt2 - second.controlPt3) / (1.0f - ratio), second.controlPt3};
}

BezierSpline::BezierControls BezierSpline::CreateParallelSpline(const BezierControls& c, float offset,
                                                                const glm::vec3& upStart, const glm::vec3& upEnd) {
    // Each end uses its own up vector, so a banked road can tilt differently at its two ends. A
    // zero side leaves that end in place with its handle unscaled.
    const glm::vec3 startSide = SideDirection(TangentAlongBezier(0.0f, c), upStart);
    const glm::vec3 endSide = SideDirection(TangentAlongBezier(1.0f, c), upEnd);
    const float startScale = HandleScale(DerivativeAlongBezier(0.0f, c), SecondDerivativeAlongBezier(0.0f, c),
                                         startSide, offset);
    const float endScale = HandleScale(DerivativeAlongBezier(1.0f, c), SecondDerivativeAlongBezier(1.0f, c),
                                       endSide, offset);
    const glm::vec3 start = c.controlPt0 + offset * startSide;
    const glm::vec3 end = c.controlPt3 + offset * endSide;
    // The handles are measured from the original ends and attached to the moved ones, which keeps
    // their directions unless a scale turns negative. That happens when the offset exceeds the
    // bend's radius.
    return {start, start + startScale * (c.controlPt1 - c.controlPt0), end + endScale * (c.controlPt2 - c.controlPt3),
            end};
}

float BezierSpline::CalculateParallelSplineLengthScale(const BezierControls& c, float offset,
                                                       const glm::vec3& upStart, const glm::vec3& upEnd) {
    const float length = CalculateLength(c);
    // Guards the division below; NaN lengths also take this way out.
    if (!(length > 0.0f)) {
        return 1.0f;
    }
    return CalculateLength(CreateParallelSpline(c, offset, upStart, upEnd)) / length;
}

// Along each axis the curve is furthest out either at an end or where that derivative component is
// zero. For values 0, 1, 1, 0 the ends give 0 and the root at 0.5 gives 0.75, so the range is 0 to
// 0.75.
BezierSpline::Bounds BezierSpline::CalculateBounds(const BezierControls& c) {
    Bounds bounds{glm::min(c.controlPt0, c.controlPt3), glm::max(c.controlPt0, c.controlPt3)};
    for (int axis = 0; axis < 3; ++axis) {
        std::array<double, 2> roots{};
        const int count = DerivativeRoots(c.controlPt0[axis], c.controlPt1[axis], c.controlPt2[axis],
                                          c.controlPt3[axis], roots);
        for (int i = 0; i < count; ++i) {
            const float value = PointAlongBezier(static_cast<float>(roots[i]), c)[axis];
            bounds.min[axis] = std::fmin(bounds.min[axis], value);
            bounds.max[axis] = std::fmax(bounds.max[axis], value);
        }
    }
    return bounds;
}

// Needs no root finding but can be looser: the same values 0, 1, 1, 0 give a range of 0 to 1.
BezierSpline::Bounds BezierSpline::CalculateBoundsAxisAligned(const BezierControls& c) {
    return {glm::min(glm::min(c.controlPt0, c.controlPt1), glm::min(c.controlPt2, c.controlPt3)),
            glm::max(glm::max(c.controlPt0, c.controlPt1), glm::max(c.controlPt2, c.controlPt3))};
}
