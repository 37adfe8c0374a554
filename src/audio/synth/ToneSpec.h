// One note of the synthesiser: an oscillator gliding from hz to endHz, shaped by an envelope,
// with optional vibrato, an octave partial and a low-pass filter.
#pragma once

#include "audio/synth/Envelope.h"
#include "audio/synth/Waveform.h"

struct ToneSpec {
    Waveform wave = Waveform::Sine;
    float hz = 440.0f;
    // The frequency reached at the end of the note, by an even glide in pitch; 0 keeps hz.
    float endHz = 0.0f;
    float seconds = 0.3f;
    EnvelopeShape envelope;
    float gain = 1.0f;
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    // Loudness of a sine one octave up, for bell and marimba colours.
    float octavePartial = 0.0f;
    // 0 leaves the oscillator unfiltered.
    float lowPassHz = 0.0f;
    // Amplitude wobble (a whirr) at this rate, with depth 0 .. 1.
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;
};
