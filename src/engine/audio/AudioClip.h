// A sound's samples: one channel of 16-bit PCM at its own sample rate. The device converts a clip
// to its own format the first time the clip plays.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::vector<int16_t> samples, int sampleRate);

    // Samples in -1 .. 1; values outside are clipped.
    static std::shared_ptr<const AudioClip> FromFloats(std::span<const float> samples, int sampleRate);

    const std::vector<int16_t>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    size_t frameCount() const { return samples_.size(); }
    float durationSeconds() const;

private:
    std::vector<int16_t> samples_;
    int sampleRate_;
};

}  // namespace engine
