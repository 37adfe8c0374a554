/*
 * Turns a cutoff and a resonance into the coefficients that Process uses.
 */
#include "audio/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

StateVariableFilter::StateVariableFilter(FilterMode mode, int sampleRate)
    : mode_(mode),
      nyquistGuard_(0.45f * static_cast<float>(sampleRate)),
      inverseRate_(1.0f / static_cast<float>(sampleRate)) {
    // The a coefficients start at zero, so a working cutoff is set here.
    SetCutoff(1000.0f);
}

void StateVariableFilter::SetCutoff(float hz, float resonance) {
    // tan() grows without bound towards half the sample rate; the cap at 0.45 stays below that.
    const float cutoff = std::clamp(hz, 20.0f, nyquistGuard_);
    const float g = std::tan(std::numbers::pi_v<float> * cutoff * inverseRate_);
    k_ = 1.0f / std::max(resonance, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}
