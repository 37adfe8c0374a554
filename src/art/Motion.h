// Small curves the procedural clips are written with: eased ramps, pulses and swings of a phase
// that runs from 0 to 1 over a clip.
#pragma once

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

class Motion {
public:
    // 0 → 1 with a soft start and end.
    static float Ease(float t) {
        const float x = std::clamp(t, 0.0f, 1.0f);
        return x * x * (3.0f - 2.0f * x);
    }
    // 0 → 1 → 0, a smooth hump.
    static float Hump(float t) { return std::sin(glm::pi<float>() * std::clamp(t, 0.0f, 1.0f)); }
    // A swing between -1 and 1, cycles times over the phase.
    static float Swing(float phase, float cycles) { return std::sin(glm::two_pi<float>() * cycles * phase); }
    // A quick move out that eases back: peak at share `at` of the phase.
    static float Strike(float phase, float at) {
        return phase < at ? Ease(phase / at) : 1.0f - Ease((phase - at) / (1.0f - at));
    }
    // 0 → 1 overshooting a little before it settles (a pop).
    static float Pop(float t) {
        const float x = std::clamp(t, 0.0f, 1.0f);
        return 1.0f + 1.7f * std::pow(x - 1.0f, 3.0f) + 0.7f * std::pow(x - 1.0f, 2.0f);
    }
    // The share of the phase between from and to, eased.
    static float Span(float phase, float from, float to) { return Ease((phase - from) / (to - from)); }
};
