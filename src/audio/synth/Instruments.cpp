/*
 * Each instrument is a fixed recipe: it fills in a ToneSpec or NoiseSpec from its arguments and
 * hands it to Synth, which adds it to the caller's buffer at the given start. Pitched instruments
 * take a frequency and a length, while drums have both built in and take only a gain and, where
 * noise is used, a seed. Struck and plucked sounds have zero as the third envelope value; Bass,
 * Lead, Horn and Pad use 0.45 to 0.7 there. No state is kept between calls.
 */
#include "audio/synth/Instruments.h"

#include "audio/synth/Synth.h"

#include <algorithm>

void Instruments::Marimba(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain) {
    ToneSpec body;
    body.hz = hz;
    body.seconds = seconds;
    body.gain = gain;
    body.octavePartial = 0.12f;
    // The second and fourth values scale with the note, so a 0.3 second note gets 0.105 and 0.09.
    body.envelope = {0.002f, seconds * 0.35f, 0.0f, seconds * 0.3f};
    Synth::AddTone(buffer, startSeconds, body);
    ToneSpec knock;
    // The knock sits two octaves above the note at 12% of its gain. Its length is fixed, so short
    // and long notes begin alike.
    knock.hz = hz * 4.0f;
    knock.seconds = 0.05f;
    knock.gain = gain * 0.12f;
    knock.envelope = {0.001f, 0.012f, 0.0f, 0.02f};
    Synth::AddTone(buffer, startSeconds, knock);
}

void Instruments::Pluck(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain) {
    ToneSpec tone;
    tone.wave = Waveform::Triangle;
    tone.hz = hz;
    tone.seconds = seconds;
    tone.gain = gain;
    tone.lowPassHz = 2400.0f;
    tone.envelope = {0.003f, seconds * 0.4f, 0.0f, seconds * 0.3f};
    Synth::AddTone(buffer, startSeconds, tone);
}

void Instruments::Bass(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain) {
    ToneSpec tone;
    tone.wave = Waveform::Triangle;
    tone.hz = hz;
    tone.seconds = seconds;
    tone.gain = gain;
    tone.lowPassHz = 700.0f;
    tone.octavePartial = 0.2f;
    // Unlike Pluck, these times do not scale with the note's length.
    tone.envelope = {0.006f, 0.25f, 0.45f, 0.05f};
    Synth::AddTone(buffer, startSeconds, tone);
}

void Instruments::Lead(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain) {
    ToneSpec tone;
    tone.wave = Waveform::Square;
    tone.hz = hz;
    tone.seconds = seconds;
    tone.gain = gain;
    tone.lowPassHz = 2200.0f;
    tone.vibratoHz = 5.5f;
    tone.vibratoCents = 12.0f;
    tone.envelope = {0.008f, 0.25f, 0.55f, 0.04f};
    Synth::AddTone(buffer, startSeconds, tone);
}

void Instruments::Horn(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain) {
    ToneSpec tone;
    tone.wave = Waveform::Saw;
    tone.hz = hz;
    tone.seconds = seconds;
    tone.gain = gain;
    tone.lowPassHz = 1800.0f;
    // Only notes longer than 0.4 seconds waver; one of exactly 0.4 stays steady, and the cents
    // below then have no rate to act on.
    tone.vibratoHz = seconds > 0.4f ? 5.0f : 0.0f;
    tone.vibratoCents = 18.0f;
    // The last value is capped for long notes and shrinks for those under 0.3 seconds: 0.16 gives
    // 0.064, while 0.9 gives 0.12.
    tone.envelope = {0.025f, 0.3f, 0.7f, std::min(0.12f, seconds * 0.4f)};
    Synth::AddTone(buffer, startSeconds, tone);
}

void Instruments::Pad(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain) {
    ToneSpec tone;
    tone.wave = Waveform::Saw;
    tone.hz = hz;
    tone.seconds = seconds;
    tone.gain = gain;
    tone.lowPassHz = 1100.0f;
    tone.envelope = {0.06f, 0.5f, 0.7f, 0.12f};
    Synth::AddTone(buffer, startSeconds, tone);
}

void Instruments::Kick(SynthBuffer& buffer, float startSeconds, float gain) {
    ToneSpec tone;
    tone.hz = 130.0f;
    // The fall from 130 to 45 Hz within 0.22 seconds gives the drum its thump.
    tone.endHz = 45.0f;
    tone.seconds = 0.22f;
    tone.gain = gain;
    tone.envelope = {0.002f, 0.09f, 0.0f, 0.05f};
    Synth::AddTone(buffer, startSeconds, tone);
}

void Instruments::Snare(SynthBuffer& buffer, float startSeconds, float gain, uint32_t seed) {
    NoiseSpec noise;
    noise.seconds = 0.16f;
    noise.gain = gain;
    noise.hz = 1900.0f;
    noise.resonance = 0.7f;
    noise.seed = seed;
    noise.envelope = {0.002f, 0.05f, 0.0f, 0.05f};
    Synth::AddNoise(buffer, startSeconds, noise);
    // A short tone at half the gain puts a pitched body under the noise. It does not use the seed,
    // so hits with different seeds differ only in their noise.
    ToneSpec body;
    body.hz = 200.0f;
    body.endHz = 160.0f;
    body.seconds = 0.1f;
    body.gain = gain * 0.5f;
    body.envelope = {0.002f, 0.035f, 0.0f, 0.03f};
    Synth::AddTone(buffer, startSeconds, body);
}

void Instruments::HiHat(SynthBuffer& buffer, float startSeconds, float gain, uint32_t seed) {
    NoiseSpec noise;
    noise.seconds = 0.05f;
    noise.gain = gain;
    noise.hz = 7000.0f;
    noise.resonance = 0.9f;
    noise.seed = seed;
    noise.envelope = {0.001f, 0.015f, 0.0f, 0.02f};
    Synth::AddNoise(buffer, startSeconds, noise);
}

void Instruments::Shaker(SynthBuffer& buffer, float startSeconds, float gain, uint32_t seed) {
    NoiseSpec noise;
    noise.seconds = 0.08f;
    noise.gain = gain;
    noise.hz = 5200.0f;
    noise.resonance = 0.8f;
    noise.seed = seed;
    // The first value is 0.015 against the hi-hat's 0.001, which gives a softer onset.
    noise.envelope = {0.015f, 0.03f, 0.0f, 0.03f};
    Synth::AddNoise(buffer, startSeconds, noise);
}
