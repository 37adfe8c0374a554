/*
 * Turns the seconds since a clip started into a time within the clip and a phase, then lets the
 * stored function write the pose.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A clip shorter than this would divide by almost nothing.
constexpr float kShortestClipSeconds = 1e-3f;
}  // namespace

AnimationClip::AnimationClip(std::string clipName, float lengthSeconds, bool looping, Sampler sampler)
    : name_(std::move(clipName)),
      length_(std::max(lengthSeconds, kShortestClipSeconds)),
      loop_(looping),
      sampler_(std::move(sampler)) {}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string clipName, float lengthSeconds, bool looping,
                                                     Sampler sampler) {
    return std::make_shared<AnimationClip>(std::move(clipName), lengthSeconds, looping, std::move(sampler));
}

void AnimationClip::Sample(AnimationPose& pose, float secondsSinceStart) const {
    // Calling an empty std::function throws, so a clip without one leaves the pose as it was.
    if (!sampler_) {
        return;
    }
    float seconds = std::max(secondsSinceStart, 0.0f);
    if (loop_) {
        // With a length of 2, 5 seconds wrap to 1 and phase 0.5; a one-shot clip stays at 2 and
        // phase 1.
        seconds = std::fmod(seconds, length_);
    } else {
        seconds = std::min(seconds, length_);
    }
    sampler_(pose, seconds, seconds / length_);
}

}  // namespace engine
