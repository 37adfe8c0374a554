// Renders notes and noise bursts into a sound being made.
#pragma once

#include "audio/synth/NoiseSpec.h"
#include "audio/synth/SynthBuffer.h"
#include "audio/synth/ToneSpec.h"

class Synth {
public:
    static void AddTone(SynthBuffer& buffer, float startSeconds, const ToneSpec& tone);
    static void AddNoise(SynthBuffer& buffer, float startSeconds, const NoiseSpec& noise);
    // A struck bell or chime: a few sine partials, the higher ones dying faster.
    static void AddBell(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain);
};
