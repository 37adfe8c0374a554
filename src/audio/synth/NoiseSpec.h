// A burst of filtered noise: whooshes, crashes, hats, claps. The filter's cutoff glides from hz to
// endHz over the burst.
#pragma once

#include "audio/synth/Envelope.h"
#include "audio/synth/StateVariableFilter.h"

#include <cstdint>

struct NoiseSpec {
    float seconds = 0.3f;
    EnvelopeShape envelope;
    float gain = 1.0f;
    FilterMode filter = FilterMode::BandPass;
    float hz = 1000.0f;
    // 0 keeps hz.
    float endHz = 0.0f;
    float resonance = 0.8f;
    uint32_t seed = 1;
    // Amplitude wobble (crackle, rattle) at this rate, with depth 0 .. 1.
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;
};
