// A two-pole state-variable filter (trapezoidal form): stays stable and smooth while its cutoff
// sweeps, which the whooshes, voices and drift sound rely on.
#pragma once

enum class FilterMode { LowPass, BandPass, HighPass };

class StateVariableFilter {
public:
    StateVariableFilter(FilterMode mode, int sampleRate);

    // resonance is the filter's Q: 0.707 is flat, higher rings at the cutoff.
    void SetCutoff(float hz, float resonance = 0.707f);
    float Process(float input) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (mode_) {
        case FilterMode::LowPass:
            return v2;
        case FilterMode::BandPass:
            return v1;
        case FilterMode::HighPass:
            return input - k_ * v1 - v2;
        }
        return v2;
    }

private:
    FilterMode mode_;
    float nyquistGuard_;
    float inverseRate_;
    float k_ = 1.414f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};
