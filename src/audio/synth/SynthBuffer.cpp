/*
 * Edits one vector of mono floats in place: growing it, adding other sounds, folding it into a
 * loop, filtering and scaling it. Times go through ToSamples, which rounds to the nearest sample
 * and turns negatives into 0. Soften changes what Loudness and Peak measure, so a Level done
 * before it no longer holds afterwards.
 */
#include "audio/synth/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int SynthBuffer::ToSamples(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * static_cast<float>(kSampleRate))));
}

float SynthBuffer::ToSeconds(int samples) { return static_cast<float>(samples) / static_cast<float>(kSampleRate); }

void SynthBuffer::Reserve(int sampleCount) {
    if (sampleCount > size()) {
        samples_.resize(static_cast<size_t>(sampleCount), 0.0f);
    }
}

void SynthBuffer::Mix(const SynthBuffer& other, float startSeconds, float gain) {
    const int start = ToSamples(startSeconds);
    Reserve(start + other.size());
    for (int i = 0; i < other.size(); ++i) {
        samples_[static_cast<size_t>(start + i)] += other.samples_[static_cast<size_t>(i)] * gain;
    }
}

void SynthBuffer::FoldIntoLoop(float loopSeconds, float crossfadeSeconds) {
    // At least one sample, so i % loop below cannot divide by zero; capping fade at loop keeps the
    // fade-in inside the loop.
    const int loop = std::max(1, ToSamples(loopSeconds));
    const int fade = std::min(ToSamples(crossfadeSeconds), loop);
    Reserve(loop);
    // The two weights add up to 1. With loop 4, fade 2 and 6 samples, sample 0 is scaled by 0 and
    // sample 4 by 1, then samples 1 and 5 by 0.5 each. Position 0 thus ends up as old sample 4,
    // the natural successor of sample 3.
    for (int i = 0; i < fade; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(fade);
        samples_[static_cast<size_t>(i)] *= in;
        if (loop + i < size()) {
            samples_[static_cast<size_t>(loop + i)] *= 1.0f - in;
        }
    }
    // The modulo lets a tail longer than the loop wrap round several times.
    for (int i = loop; i < size(); ++i) {
        samples_[static_cast<size_t>(i % loop)] += samples_[static_cast<size_t>(i)];
    }
    samples_.resize(static_cast<size_t>(loop));
}

void SynthBuffer::Soften(float hz, bool loop) {
    const float coefficient = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / static_cast<float>(kSampleRate));
    float state = 0.0f;
    if (loop) {
        // Runs the filter over the last 256 samples without writing them, only to settle state
        // before sample 0.
        for (int i = std::max(0, size() - 256); i < size(); ++i) {
            state += coefficient * (samples_[static_cast<size_t>(i)] - state);
        }
    }
    for (float& s : samples_) {
        state += coefficient * (s - state);
        s = state;
    }
}

float SynthBuffer::Loudness() const {
    // Energy per 25 ms block; a window is two neighbouring blocks, so the loudest 50 ms stretch is
    // found to within half a window at one multiply-add per sample.
    const int block = std::max(1, ToSamples(0.025f));
    std::vector<float> energies;
    energies.reserve(static_cast<size_t>(size() / block + 1));
    for (int begin = 0; begin < size(); begin += block) {
        const int end = std::min(size(), begin + block);
        // Four running sums, so the additions do not wait on each other.
        float sums[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        int i = begin;
        for (; i + 4 <= end; i += 4) {
            for (int lane = 0; lane < 4; ++lane) {
                const float s = samples_[static_cast<size_t>(i + lane)];
                sums[lane] += s * s;
            }
        }
        for (; i < end; ++i) {
            const float s = samples_[static_cast<size_t>(i)];
            sums[0] += s * s;
        }
        energies.push_back(sums[0] + sums[1] + sums[2] + sums[3]);
    }
    if (energies.empty()) {
        return 0.0f;
    }
    float loudest = energies.front();
    for (size_t i = 1; i < energies.size(); ++i) {
        loudest = std::max(loudest, energies[i - 1] + energies[i]);
    }
    // Normally 2 * 551 = 1102 samples; a shorter sound is averaged over its own length.
    const int window = std::min(2 * block, size());
    return std::sqrt(loudest / static_cast<float>(window));
}

float SynthBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void SynthBuffer::Level(float loudness, float maxPeak) {
    const float current = Loudness();
    // Silent or empty: there is nothing to scale, and the division would be by zero.
    if (current <= 0.0f) {
        return;
    }
    float gain = loudness / current;
    const float peak = Peak() * gain;
    // Raising loudness 0.1 to 0.2 gives gain 2; a peak of 0.6 would reach 1.2, so maxPeak 0.9 cuts
    // the gain to 1.5 and the loudness ends at 0.15.
    if (peak > maxPeak) {
        gain *= maxPeak / peak;
    }
    for (float& s : samples_) {
        s *= gain;
    }
}

std::shared_ptr<const engine::AudioClip> SynthBuffer::ToClip() const {
    return engine::AudioClip::FromFloats(samples_, kSampleRate);
}
