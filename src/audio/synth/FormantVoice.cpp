/*
 * Adds one spoken syllable to a sound buffer. An optional breath of filtered noise comes first;
 * then a sawtooth with a little noise runs through three band-pass filters side by side, whose
 * centres move from the first vowel's resonances to the second's. Their weighted sum is softened,
 * shaped by an envelope and added to what the buffer already holds, so syllables can overlap other
 * sounds.
 */
#include "audio/synth/FormantVoice.h"

#include "audio/synth/Envelope.h"
#include "audio/synth/NoiseSource.h"
#include "audio/synth/Oscillator.h"
#include "audio/synth/StateVariableFilter.h"

#include <array>
#include <cmath>

namespace {
// Pitch and filter centres are renewed once per this many samples, which spares a power and three
// filter updates on the samples between.
constexpr int kControlSamples = 32;

struct Formants {
    float f1;
    float f2;
    float f3;
};

// The first three resonances of each vowel, for a grown-up speaker; VoiceColour scales them.
Formants FormantsOf(Vowel vowel) {
    switch (vowel) {
    case Vowel::A:
        return {730.0f, 1090.0f, 2440.0f};
    case Vowel::E:
        return {530.0f, 1840.0f, 2480.0f};
    case Vowel::I:
        return {300.0f, 2250.0f, 3000.0f};
    case Vowel::O:
        return {570.0f, 840.0f, 2410.0f};
    case Vowel::U:
        return {320.0f, 870.0f, 2240.0f};
    }
    // Reached only by a value outside the enum, which then sounds like A.
    return {730.0f, 1090.0f, 2440.0f};
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// An ease in and out, so the vowel change sounds like a mouth moving rather than a slide.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

// The syllable takes breathSeconds plus seconds from startSeconds on. Without a voiced part
// nothing is added, not even the breath. startHz must not be zero, since the glide divides by it.
void FormantVoice::AddSyllable(SynthBuffer& buffer, float startSeconds, const Syllable& syllable,
                               const VoiceColour& colour) {
    const int rate = SynthBuffer::kSampleRate;
    const int breath = SynthBuffer::ToSamples(syllable.breathSeconds);
    const int voiced = SynthBuffer::ToSamples(syllable.seconds);
    const int start = SynthBuffer::ToSamples(startSeconds);
    if (voiced <= 0) {
        return;
    }
    buffer.Reserve(start + breath + voiced);
    // Taken only after Reserve, because growing the buffer may move its samples.
    float* out = buffer.samples().data() + start;

    // Seeding from the start position gives syllables at different times different noise, while
    // the same call repeats exactly.
    NoiseSource noise(static_cast<uint32_t>(start + 17));
    if (breath > 0) {
        // The "h": soft noise through the first vowel's upper resonance.
        StateVariableFilter breathFilter(FilterMode::BandPass, rate);
        breathFilter.SetCutoff(FormantsOf(syllable.from).f2 * colour.formantScale, 1.2f);
        // With the sustain level at 1 the decay time has no effect: the breath rises, holds and
        // fades over its last 30 percent.
        Envelope breathEnvelope({0.01f, 1.0f, 1.0f, syllable.breathSeconds * 0.3f}, syllable.breathSeconds, rate);
        for (int i = 0; i < breath; ++i) {
            out[i] += breathFilter.Process(noise.Next()) * breathEnvelope.Next() * 0.35f * syllable.gain;
        }
        // Moves on so that the voiced loop, which counts from 0 again, begins where the breath
        // ends.
        out += breath;
    }

    Oscillator source(Waveform::Saw, rate);
    std::array<StateVariableFilter, 3> resonances{StateVariableFilter(FilterMode::BandPass, rate),
                                                  StateVariableFilter(FilterMode::BandPass, rate),
                                                  StateVariableFilter(FilterMode::BandPass, rate)};
    constexpr std::array<float, 3> kLevels{1.0f, 0.55f, 0.2f};
    constexpr std::array<float, 3> kSharpness{6.0f, 9.0f, 10.0f};
    StateVariableFilter softener(FilterMode::LowPass, rate);
    softener.SetCutoff(3800.0f);
    Envelope envelope({0.03f, syllable.seconds * 0.8f, 0.55f, syllable.seconds * 0.35f}, syllable.seconds, rate);
    const Formants from = FormantsOf(syllable.from);
    const Formants to = FormantsOf(syllable.to);
    // Turns cents into a frequency ratio, with 1200 cents to the octave: 50 cents give a depth of
    // about 0.029, a swing of 2.9 percent.
    const float vibratoDepth = std::exp2(colour.vibratoCents / 1200.0f) - 1.0f;
    float vibratoPhase = 0.0f;
    float hz = syllable.startHz;
    for (int i = 0; i < voiced; ++i) {
        if (i % kControlSamples == 0) {
            const float t = static_cast<float>(i) / static_cast<float>(voiced);
            // Glides by equal ratios, which the ear hears as even: from 200 to 400 Hz the midpoint
            // is about 283 Hz, not 300.
            hz = syllable.startHz * std::pow(syllable.endHz / syllable.startHz, t);
            const float shape = Smooth(t);
            const std::array<float, 3> centres{Mix(from.f1, to.f1, shape), Mix(from.f2, to.f2, shape),
                                               Mix(from.f3, to.f3, shape)};
            for (size_t f = 0; f < 3; ++f) {
                resonances[f].SetCutoff(centres[f] * colour.formantScale, kSharpness[f]);
            }
        }
        const float frequency = hz * (1.0f + vibratoDepth * Oscillator::Sine(vibratoPhase));
        // The phase counts whole cycles, so each sample adds the vibrato rate divided by the
        // sample rate.
        vibratoPhase = Oscillator::Wrap(vibratoPhase + colour.vibratoHz / static_cast<float>(rate));
        // A little breath under the buzz keeps the voice from sounding like a kazoo.
        const float excitation = source.Next(frequency) + 0.08f * noise.Next();
        float value = 0.0f;
        for (size_t f = 0; f < 3; ++f) {
            value += resonances[f].Process(excitation) * kLevels[f];
        }
        out[i] += softener.Process(value) * envelope.Next() * syllable.gain;
    }
}
