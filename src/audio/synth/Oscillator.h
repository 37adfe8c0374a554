// A phase-accumulating oscillator whose frequency may change every sample (glides, vibrato).
// Square and saw are band-limited with polynomial steps, so high notes do not alias into hiss.
// Everything is inline: the bank's start-up time is mostly spent in these few lines.
#pragma once

#include "audio/synth/Waveform.h"

#include <array>
#include <cstddef>

class Oscillator {
public:
    Oscillator(Waveform wave, int sampleRate, float startPhase = 0.0f);

    // The next sample, in -1 .. 1, at frequency hz (not negative).
    float Next(float hz) {
        float increment = hz * inverseRate_;
        increment = increment < 0.5f ? increment : 0.5f;
        float value = 0.0f;
        switch (wave_) {
        case Waveform::Sine:
            value = Sine(phase_);
            break;
        case Waveform::Triangle:
            value = phase_ < 0.5f ? 4.0f * phase_ - 1.0f : 3.0f - 4.0f * phase_;
            break;
        case Waveform::Saw:
            value = 2.0f * phase_ - 1.0f - PolyBlep(phase_, increment);
            break;
        case Waveform::Square: {
            const float shifted = phase_ < 0.5f ? phase_ + 0.5f : phase_ - 0.5f;
            value = (phase_ < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase_, increment) - PolyBlep(shifted, increment);
            break;
        }
        }
        phase_ += increment;
        if (phase_ >= 1.0f) {
            phase_ -= 1.0f;
        }
        return value;
    }

    // A sine of a phase in cycles (not negative), from a table.
    static float Sine(float phase) {
        const float position = (phase - static_cast<float>(static_cast<int>(phase))) * kTableSize;
        const int index = static_cast<int>(position);
        const float fraction = position - static_cast<float>(index);
        const float a = kSineTable[static_cast<size_t>(index)];
        return a + (kSineTable[static_cast<size_t>(index) + 1] - a) * fraction;
    }

    // Keeps a phase in 0 .. 1 after it was advanced by less than one cycle.
    static float Wrap(float phase) { return phase >= 1.0f ? phase - 1.0f : phase; }

private:
    static constexpr int kTableSize = 2048;
    static const std::array<float, kTableSize + 1> kSineTable;

    // The correction that rounds off a step of the naive wave at phase 0, over one sample each side.
    static float PolyBlep(float phase, float increment) {
        if (phase < increment) {
            const float t = phase / increment;
            return t + t - t * t - 1.0f;
        }
        if (phase > 1.0f - increment) {
            const float t = (phase - 1.0f) / increment;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }

    Waveform wave_;
    float inverseRate_;
    float phase_;
};
