/*
 * Measures boxes and spheres in world space and tests them against each other and against rays.
 * Box and Sphere are the ways in: each takes the matrix apart once, stores center, axes and sizes,
 * and finishes with ComputeBounds, so the later tests need no matrix. The overlap and ray tests
 * work in a box's own frame by projecting onto its axes, which is valid only because those axes
 * are orthonormal.
 */
#include "engine/physics/CollisionShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Axis lengths and direction components below this count as zero, so nothing is divided by them.
constexpr float kTiny = 1e-12f;

// Lengths of the matrix's first three columns: the scale each local axis gets in the world.
glm::vec3 AxisLengths(const glm::mat4& m) {
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

// The helper must not be parallel to the axis, or the cross product would be zero. For axis
// (1,0,0) the x part is too large, so the helper is (0,1,0) and the result is (0,0,1).
glm::vec3 AnyPerpendicular(const glm::vec3& axis) {
    const glm::vec3 helper = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(axis, helper));
}

}  // namespace

CollisionShape CollisionShape::Box(const glm::mat4& localToWorld, const glm::vec3& localCenter,
                                   const glm::vec3& size) {
    CollisionShape shape;
    shape.kind_ = Kind::Box;
    shape.center_ = glm::vec3(localToWorld * glm::vec4(localCenter, 1.0f));
    const glm::vec3 lengths = AxisLengths(localToWorld);
    // Orthonormalise the matrix axes, so a sheared parent still gives a proper box; a zero scale
    // still yields usable axes (the box is then flat along that axis).
    const glm::vec3 c0(localToWorld[0]);
    const glm::vec3 c1(localToWorld[1]);
    const glm::vec3 x = lengths.x > kTiny ? c0 / lengths.x : glm::vec3(1, 0, 0);
    // Takes the part along x out of the second column. With x = (1,0,0) and a sheared column
    // (0.5,1,0), y becomes (0,1,0).
    glm::vec3 y = c1 - glm::dot(c1, x) * x;
    const float yLength = glm::length(y);
    y = yLength > 1e-6f ? y / yLength : AnyPerpendicular(x);
    shape.axes_[0] = x;
    shape.axes_[1] = y;
    // A mirrored matrix may have its third column pointing the other way; a box is symmetric about
    // its center, so the sign makes no difference.
    shape.axes_[2] = glm::cross(x, y);
    // abs makes a negative size give the same box as a positive one. Size (2,4,1) with axis
    // lengths (3,1,1) gives half extents (3,2,0.5).
    shape.halfExtents_ = 0.5f * glm::abs(size) * lengths;
    shape.ComputeBounds();
    return shape;
}

CollisionShape CollisionShape::Sphere(const glm::mat4& localToWorld, const glm::vec3& localCenter, float radius) {
    CollisionShape shape;
    shape.kind_ = Kind::Sphere;
    shape.center_ = glm::vec3(localToWorld * glm::vec4(localCenter, 1.0f));
    const glm::vec3 lengths = AxisLengths(localToWorld);
    // Radius 0.5 under scale (1,3,2) becomes 1.5.
    shape.radius_ = std::abs(radius) * std::max({lengths.x, lengths.y, lengths.z});
    shape.ComputeBounds();
    return shape;
}

void CollisionShape::ComputeBounds() {
    glm::vec3 extent(radius_);
    if (kind_ == Kind::Box) {
        // Adds up how far each half extent reaches along the world axes. Half extents (2,1,1)
        // turned 45 degrees about z reach about 1.41 + 0.71 = 2.12 in x and in y, and 1 in z.
        extent = glm::abs(axes_[0]) * halfExtents_.x + glm::abs(axes_[1]) * halfExtents_.y +
                 glm::abs(axes_[2]) * halfExtents_.z;
    }
    boundsMin_ = center_ - extent;
    boundsMax_ = center_ + extent;
}

bool CollisionShape::BoundsOverlap(const glm::vec3& min, const glm::vec3& max) const {
    return boundsMin_.x <= max.x && boundsMax_.x >= min.x && boundsMin_.y <= max.y && boundsMax_.y >= min.y &&
           boundsMin_.z <= max.z && boundsMax_.z >= min.z;
}

bool CollisionShape::BoundsOverlap(const CollisionShape& other) const {
    return BoundsOverlap(other.boundsMin_, other.boundsMax_);
}

// Clamps the offset to the half extents along each box axis. A point inside is not clamped and
// comes back as itself, so its distance to the box is zero.
glm::vec3 CollisionShape::ClosestPointOnBox(const glm::vec3& point) const {
    const glm::vec3 offset = point - center_;
    glm::vec3 closest = center_;
    for (int i = 0; i < 3; ++i) {
        const float along = std::clamp(glm::dot(offset, axes_[i]), -halfExtents_[i], halfExtents_[i]);
        closest += along * axes_[i];
    }
    return closest;
}

bool CollisionShape::OverlapsSphere(const glm::vec3& sphereCenter, float sphereRadius) const {
    if (kind_ == Kind::Sphere) {
        const glm::vec3 d = sphereCenter - center_;
        const float reach = radius_ + sphereRadius;
        // Compares squared distances, which saves the square root.
        return glm::dot(d, d) <= reach * reach;
    }
    const glm::vec3 d = sphereCenter - ClosestPointOnBox(sphereCenter);
    return glm::dot(d, d) <= sphereRadius * sphereRadius;
}

bool CollisionShape::Overlaps(const CollisionShape& other) const {
    if (kind_ == Kind::Box && other.kind_ == Kind::Box) {
        return BoxesOverlap(*this, other);
    }
    // At least one shape is a sphere from here on. If it is the other one, this shape may be of
    // either kind; otherwise this one is the sphere and the other is the box.
    if (other.kind_ == Kind::Sphere) {
        return OverlapsSphere(other.center_, other.radius_);
    }
    return other.OverlapsSphere(center_, radius_);
}

// Separating axis test over the 15 candidate axes of two oriented boxes.
bool CollisionShape::BoxesOverlap(const CollisionShape& a, const CollisionShape& b) {
    // A small bias keeps near-parallel edge pairs from producing a false separating axis.
    constexpr float kParallelBias = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Row i, column j holds axis j of b as seen along axis i of a, so the tests below run
            // on plain numbers in a's frame.
            r[i][j] = glm::dot(a.axes_[i], b.axes_[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallelBias;
        }
    }
    const glm::vec3 between = b.center_ - a.center_;
    const float t[3] = {glm::dot(between, a.axes_[0]), glm::dot(between, a.axes_[1]), glm::dot(between, a.axes_[2])};
    const glm::vec3& ea = a.halfExtents_;
    const glm::vec3& eb = b.halfExtents_;

    // Axes of a: the boxes are apart if the center distance exceeds a's half extent plus b's reach
    // along that axis.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // The sum turns the center offset from a's frame onto axis j of b.
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) {
            return false;
        }
    }
    // Cross products of axis i of a with axis j of b.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The cross product is perpendicular to axis i of a and axis j of b, so only the other
            // two half extents of each box count. It is not normalised: its length scales both
            // sides of the comparison alike.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (distance > ra + rb) {
                return false;
            }
        }
    }
    return true;
}

bool CollisionShape::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             float& distance, glm::vec3& normal) const {
    if (kind_ == Kind::Sphere) {
        const glm::vec3 m = origin - center_;
        const float c = glm::dot(m, m) - radius_ * radius_;
        if (c <= 0.0f) {
            distance = 0.0f;
            normal = -direction;
            return true;
        }
        const float b = glm::dot(m, direction);
        const float discriminant = b * b - c;
        // A positive b means the ray leads away from a sphere it starts outside of; a negative
        // discriminant means its line passes by.
        if (b > 0.0f || discriminant < 0.0f) {
            return false;
        }
        // The smaller root is the entry point. A ray starting 5 in front of the center of a sphere
        // of radius 1 has c = 24, b = -5 and discriminant 1, so t = 4.
        const float t = -b - std::sqrt(discriminant);
        if (t > maxDistance) {
            return false;
        }
        distance = std::max(t, 0.0f);
        normal = glm::normalize(origin + direction * distance - center_);
        return true;
    }

    const glm::vec3 relative = origin - center_;
    float localOrigin[3];
    float localDirection[3];
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        localOrigin[i] = glm::dot(relative, axes_[i]);
        localDirection[i] = glm::dot(direction, axes_[i]);
        inside = inside && std::abs(localOrigin[i]) <= halfExtents_[i];
    }
    if (inside) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    float entry = 0.0f;
    float exit = maxDistance;
    int entryAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this pair of faces, so it hits only if it already lies between
        // them.
        if (std::abs(localDirection[i]) < kTiny) {
            if (std::abs(localOrigin[i]) > halfExtents_[i]) {
                return false;
            }
            continue;
        }
        const float inverse = 1.0f / localDirection[i];
        // Distances to the two faces of this axis. With half extent 1, local origin -3 and
        // direction 1, near is 2 and far is 4.
        float near = (-halfExtents_[i] - localOrigin[i]) * inverse;
        float far = (halfExtents_[i] - localOrigin[i]) * inverse;
        if (near > far) {
            std::swap(near, far);
        }
        if (near > entry) {
            entry = near;
            entryAxis = i;
        }
        exit = std::min(exit, far);
        // The ray leaves one pair of faces, or reaches maxDistance, before it has entered another.
        if (entry > exit) {
            return false;
        }
    }
    distance = entry;
    // The last pair of faces entered is the one hit, and its normal points against the ray: moving
    // along the positive axis enters through the negative face.
    normal = entryAxis >= 0 ? (localDirection[entryAxis] > 0.0f ? -axes_[entryAxis] : axes_[entryAxis]) : -direction;
    return true;
}

// The direction need not be of unit length; maxDistance then counts in multiples of it, which
// MeshCollider relies on when it passes a scaled local direction.
bool CollisionShape::RayHitsBounds(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   const glm::vec3& min, const glm::vec3& max) {
    float entry = 0.0f;
    float exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < kTiny) {
            if (origin[i] < min[i] || origin[i] > max[i]) {
                return false;
            }
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float near = (min[i] - origin[i]) * inverse;
        float far = (max[i] - origin[i]) * inverse;
        if (near > far) {
            std::swap(near, far);
        }
        entry = std::max(entry, near);
        exit = std::min(exit, far);
        if (entry > exit) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
