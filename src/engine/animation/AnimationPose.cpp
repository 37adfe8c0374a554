/*
 * Keeps a pose as two parallel vectors, names and changes, where one index serves both. Writers go
 * through Bone, which adds a missing part at rest, while Find only looks. Blend merges two poses
 * over the union of their names.
 */
#include "engine/animation/AnimationPose.h"

#include "engine/Transform.h"

namespace engine {

int AnimationPose::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Adding a new name may reallocate the vector, so use the reference before naming another part.
BonePose& AnimationPose::Bone(std::string_view name) {
    const int index = IndexOf(name);
    if (index >= 0) {
        return bones_[static_cast<size_t>(index)];
    }
    names_.emplace_back(name);
    return bones_.emplace_back();
}

void AnimationPose::Move(std::string_view name, const glm::vec3& offset) { Bone(name).offset += offset; }

void AnimationPose::Rotate(std::string_view name, const glm::vec3& eulerDegrees) {
    BonePose& bone = Bone(name);
    // Multiplying on the right turns about the axes left by earlier turns, so call order matters.
    bone.turn = bone.turn * Transform::Euler(eulerDegrees);
}

void AnimationPose::Scale(std::string_view name, const glm::vec3& factor) { Bone(name).scale *= factor; }

void AnimationPose::Reset() {
    for (BonePose& bone : bones_) {
        bone = BonePose{};
    }
}

const BonePose* AnimationPose::Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index >= 0 ? &bones_[static_cast<size_t>(index)] : nullptr;
}

void AnimationPose::Blend(const AnimationPose& from, const AnimationPose& to, float weight, AnimationPose& out) {
    static const BonePose rest;
    const float w = glm::clamp(weight, 0.0f, 1.0f);
    auto mix = [w](const BonePose& a, const BonePose& b) {
        BonePose result;
        result.offset = glm::mix(a.offset, b.offset, w);
        result.turn = glm::slerp(a.turn, b.turn, w);
        result.scale = glm::mix(a.scale, b.scale, w);
        return result;
    };
    // Reset comes first because names left from earlier blends stay in out and must read as rest.
    out.Reset();
    for (size_t i = 0; i < from.names_.size(); ++i) {
        const BonePose* other = to.Find(from.names_[i]);
        out.Bone(from.names_[i]) = mix(from.bones_[i], other != nullptr ? *other : rest);
    }
    for (size_t j = 0; j < to.names_.size(); ++j) {
        // Shared names were mixed above. A part only in to starts from rest: offset 4 at weight
        // 0.25 gives 1.
        if (from.Find(to.names_[j]) == nullptr) {
            out.Bone(to.names_[j]) = mix(rest, to.bones_[j]);
        }
    }
}

}  // namespace engine
