/*
 * Fills the sine table that all oscillators share and wraps a starting phase into 0 .. 1.
 */
#include "audio/synth/Oscillator.h"

#include <cmath>
#include <numbers>

const std::array<float, Oscillator::kTableSize + 1> Oscillator::kSineTable = [] {
    std::array<float, kTableSize + 1> values{};
    // Runs up to and including kTableSize, so interpolation in the last step can still read index
    // + 1.
    for (int i = 0; i <= kTableSize; ++i) {
        values[static_cast<size_t>(i)] =
            static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kTableSize));
    }
    return values;
}();

Oscillator::Oscillator(Waveform wave, int sampleRate, float startPhase)
    : wave_(wave), inverseRate_(1.0f / static_cast<float>(sampleRate)), phase_(startPhase - std::floor(startPhase)) {}
