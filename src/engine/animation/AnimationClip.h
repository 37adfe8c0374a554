// A procedural animation: a function of time that poses named parts of a model. It lasts length
// seconds and either loops or holds its last pose. Clips hold no per-model state, so one clip
// serves every model that has parts of those names.
#pragma once

#include "engine/animation/AnimationPose.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AnimationClip {
public:
    // Writes the pose at seconds into the clip (already wrapped into [0, length] for a loop) and
    // at phase = seconds / length.
    using Sampler = std::function<void(AnimationPose& pose, float seconds, float phase)>;

    AnimationClip(std::string clipName, float lengthSeconds, bool looping, Sampler sampler);
    static std::shared_ptr<AnimationClip> Create(std::string clipName, float lengthSeconds, bool looping,
                                                 Sampler sampler);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // Poses the clip at a time since it started: a loop wraps, a one-shot clip holds its end.
    void Sample(AnimationPose& pose, float secondsSinceStart) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    Sampler sampler_;
};

}  // namespace engine
