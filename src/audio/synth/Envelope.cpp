/*
 * Converts the envelope's times into sample counts and per-sample factors once, so that Next()
 * needs no division or exponential.
 */
#include "audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

Envelope::Envelope(const EnvelopeShape& shape, float noteSeconds, int sampleRate)
    : sustain_(std::clamp(shape.sustainLevel, 0.0f, 1.0f)) {
    const float rate = static_cast<float>(sampleRate);
    // Each length is at least one sample, which keeps the clamp bounds in order and the divisions
    // below away from zero.
    total_ = std::max(1, static_cast<int>(noteSeconds * rate));
    attackSamples_ = std::clamp(static_cast<int>(shape.attackSeconds * rate), 1, total_);
    releaseSamples_ = std::clamp(static_cast<int>(shape.releaseSeconds * rate), 1, total_);
    releaseStart_ = total_ - releaseSamples_;
    inverseAttack_ = 1.0f / static_cast<float>(attackSamples_);
    inverseRelease_ = 1.0f / static_cast<float>(releaseSamples_);
    decayFactor_ = shape.decaySeconds > 0.0f ? std::exp(-1.0f / (shape.decaySeconds * rate)) : 0.0f;
}
