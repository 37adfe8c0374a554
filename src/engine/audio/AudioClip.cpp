/*
 * Holds mono 16-bit samples, converts float samples into them, and derives the playing time from
 * sample count and rate.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A rate below 1 becomes 1, so durationSeconds cannot divide by zero.
AudioClip::AudioClip(std::vector<int16_t> samples, int sampleRate)
    : samples_(std::move(samples)), sampleRate_(std::max(sampleRate, 1)) {}

std::shared_ptr<const AudioClip> AudioClip::FromFloats(std::span<const float> samples, int sampleRate) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        // The cast truncates toward zero, so half a step is added away from zero to round: 0.5
        // scales to 16383.5 and becomes 16384.
        const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
        return static_cast<int16_t>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
    });
    return std::make_shared<const AudioClip>(std::move(pcm), sampleRate);
}

float AudioClip::durationSeconds() const {
    return static_cast<float>(static_cast<double>(samples_.size()) / static_cast<double>(sampleRate_));
}

}  // namespace engine
