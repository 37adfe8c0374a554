/*
 * Keeps local position, rotation and scale as the source values and derives the world matrix from
 * them on demand. Local setters store a value and call MarkDirty, which flags the subtree and
 * queues transforms that report moves; the next localToWorldMatrix call rebuilds what is stale,
 * ancestors first. World setters convert their argument into the parent's space and then use the
 * local setters. SetParent relinks the child lists, optionally recomputes the local values, and
 * finally has the owner refresh its activity.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Scale and rotation of a matrix without its translation, for reading world scale back.
glm::vec3 ScaleOf(const glm::mat4& m) {
    // The length of each basis column is the scale on that axis, so signs are lost: a root with
    // local scale -2 reads back as 2.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

// A divisor near zero gives 0 instead of infinity, so a parent flattened on one axis maps points
// to 0 on that axis.
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    auto divide = [](float x, float y) { return std::abs(y) > 1e-12f ? x / y : 0.0f; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

glm::quat Transform::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // The limit lies at about 89.2 degrees of pitch; beyond it cos x is nearly zero and the atan2
    // arguments carry too little to separate y from z.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // fmod keeps the sign of its input, so negative angles need the extra turn: -90 becomes 270.
    auto wrap = [](float degrees) {
        float d = std::fmod(degrees, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

void Transform::MarkDirty() {
    // Queued before the dirty check, because a matrix can still be stale from an earlier change
    // whose move report was already taken.
    if (reportsMoves_ && !moveQueued_) {
        moveQueued_ = true;
        owner_->world().QueueMoved(*this);
    }
    // Descendants of a dirty transform are dirty too, since reading a child's matrix cleans its
    // ancestors first. The walk can stop here.
    if (worldDirty_) {
        return;
    }
    worldDirty_ = true;
    for (Transform* child : children_) {
        child->MarkDirty();
    }
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Normalizing on each write keeps rounding errors from building up when rotations are
    // multiplied repeatedly, as Rotate does.
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // Applies scale, then rotation, then translation. With scale 2, a 90 degree turn about y
        // and position (5, 0, 0), the local point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2),
        // then (5, 0, -2).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        worldMatrix_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return worldMatrix_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    // Multiplies the rotations up the parent chain instead of reading the matrix, so scale cannot
    // distort the result.
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
glm::vec3 Transform::lossyScale() const { return ScaleOf(localToWorldMatrix()); }

void Transform::SetPosition(const glm::vec3& position) {
    if (parent_ == nullptr) {
        SetLocalPosition(position);
    } else {
        // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as
        // local (2, 0, 0).
        SetLocalPosition(parent_->InverseTransformPoint(position));
    }
}

void Transform::SetRotation(const glm::quat& rotation) {
    if (parent_ == nullptr) {
        SetLocalRotation(rotation);
    } else {
        // World rotation is parent times local, so the parent's inverse goes on the left.
        SetLocalRotation(glm::inverse(parent_->rotation()) * rotation);
    }
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(const glm::vec3& direction) {
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    LookAt(position() + direction);
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 forward = worldTarget - position();
    if (glm::dot(forward, forward) < 1e-12f) {
        return;
    }
    forward = glm::normalize(forward);
    // Up cross forward gives right in these axes: y cross z is x.
    glm::vec3 right = glm::cross(worldUp, forward);
    if (glm::dot(right, right) < 1e-12f) {
        // Looking along the up axis: any right vector perpendicular to forward will do.
        right = glm::cross(glm::vec3(0, 0, 1), forward);
        // Reached when forward also lies along z, which makes the x axis perpendicular to it.
        // Looking straight up does not get here: right is then (-1, 0, 0) and up (0, 0, 1).
        if (glm::dot(right, right) < 1e-12f) {
            right = glm::vec3(1, 0, 0);
        }
    }
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

void Transform::Rotate(const glm::vec3& localEulerDegrees) {
    // Multiplying on the right turns about the object's own axes rather than the parent's.
    SetLocalRotation(localRotation_ * Euler(localEulerDegrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Undo translation, rotation and scale separately: stays exact for unscaled parents.
    const glm::vec3 relative = glm::inverse(rotation()) * (world - position());
    return SafeDivide(relative, lossyScale());
}

Transform& Transform::root() {
    Transform* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return *node;
}

// Only unlinks. SetParent marks the matrices dirty and refreshes activity afterwards;
// World::DestroyNow needs neither, as the tree is going away.
void Transform::DetachFromParent() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // A transform can never become its own ancestor.
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) {
        return;
    }
    // These depend on the old parent, so they must be read before detaching.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    worldDirty_ = false;
    MarkDirty();
    if (worldPositionStays) {
        if (parent_ == nullptr) {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        } else {
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
            // An object of world scale 1 gets local scale 0.5 under a parent scaled by 2.
            localScale_ = SafeDivide(worldScale, parent_->lossyScale());
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
        }
        MarkDirty();
    }
    // Moving under an inactive parent deactivates the object in the hierarchy, and back.
    owner_->RefreshActivity();
}

// Empty segments are skipped, so "Body//Wheels" equals "Body/Wheels", and an empty path returns
// this transform. Each step takes the first child with the name and never backtracks to a later
// sibling of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        for (const Transform* child : node->children_) {
            if (child->owner_->name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        node = next;
    }
    return const_cast<Transform*>(node);
}

// Searches each child's whole subtree before the next sibling, so a deep match under the first
// child wins over a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->owner_->name() == name) {
            return child;
        }
        if (Transform* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto found = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(found - parent_->children_.begin());
}

// The index counts positions after this transform has been taken out: moving A to 1 in [A, B, C]
// leaves [B, C] and then gives [B, A, C]. An index out of range, such as the -1 from
// SetAsLastSibling, appends. Roots have no sibling list and are left alone.
void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    if (index < 0 || index > static_cast<int>(siblings.size())) {
        siblings.push_back(this);
    } else {
        siblings.insert(siblings.begin() + index, this);
    }
}

}  // namespace engine
