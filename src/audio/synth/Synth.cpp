/*
 * Mixes tones, filtered noise and bells into a SynthBuffer by adding to the samples already there,
 * so layers may overlap freely. AddTone and AddNoise turn seconds into samples, grow the buffer,
 * then render in blocks: glides move once per block, while envelope, vibrato and tremolo move
 * every sample. AddBell is a stack of AddTone calls.
 */
#include "audio/synth/Synth.h"

#include "audio/synth/NoiseSource.h"
#include "audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace {
// Filter cutoffs and glides are recomputed this often, not every sample: a tan() per sample
// would cost more than all the rest of a note.
constexpr int kControlSamples = 32;

// Glides by equal ratios, so equal times cover equal musical intervals: 400 to 1600 Hz is at 800
// halfway, not 1000. An endHz of 0 or less means no glide. With a real endHz, startHz must be
// above 0 because it is the divisor.
float GlideAt(float startHz, float endHz, float progress) {
    if (endHz <= 0.0f || endHz == startHz) {
        return startHz;
    }
    return startHz * std::pow(endHz / startHz, progress);
}
}  // namespace

namespace {
// The inner loop of a note, compiled once per combination of the optional parts, so a plain
// note pays for none of them.
template <bool kVibrato, bool kPartial, bool kFiltered, bool kTremolo>
void RenderTone(float* out, int count, const ToneSpec& tone) {
    const float inverseRate = 1.0f / static_cast<float>(SynthBuffer::kSampleRate);
    Oscillator oscillator(tone.wave, SynthBuffer::kSampleRate);
    Envelope envelope(tone.envelope, tone.seconds, SynthBuffer::kSampleRate);
    StateVariableFilter filter(FilterMode::LowPass, SynthBuffer::kSampleRate);
    if (kFiltered) {
        filter.SetCutoff(tone.lowPassHz);
    }
    // Turns cents into a frequency ratio less 1: 1200 cents give 1.0, 200 cents about 0.122.
    const float vibratoDepth = std::exp2(tone.vibratoCents / 1200.0f) - 1.0f;
    const float vibratoStep = tone.vibratoHz * inverseRate;
    const float tremoloStep = tone.tremoloHz * inverseRate;
    // Halved because 1 + sine runs from 0 to 2. A depth of 0.8 becomes 0.4, and the level then
    // swings between 1 and 0.2.
    const float tremoloDepth = tone.tremoloDepth * 0.5f;
    float partialPhase = 0.0f;
    float vibratoPhase = 0.0f;
    float tremoloPhase = 0.0f;
    for (int blockStart = 0; blockStart < count; blockStart += kControlSamples) {
        const float hz = GlideAt(tone.hz, tone.endHz, static_cast<float>(blockStart) / static_cast<float>(count));
        const int blockEnd = std::min(count, blockStart + kControlSamples);
        for (int i = blockStart; i < blockEnd; ++i) {
            float frequency = hz;
            if constexpr (kVibrato) {
                frequency *= 1.0f + vibratoDepth * Oscillator::Sine(vibratoPhase);
                vibratoPhase = Oscillator::Wrap(vibratoPhase + vibratoStep);
            }
            float value = oscillator.Next(frequency);
            if constexpr (kPartial) {
                value += tone.octavePartial * Oscillator::Sine(partialPhase);
                // Follows the frequency after vibrato, so the octave stays in tune with the note.
                // Wrap removes just one cycle, which is enough while the note stays below half the
                // sample rate.
                partialPhase = Oscillator::Wrap(partialPhase + 2.0f * frequency * inverseRate);
            }
            if constexpr (kFiltered) {
                // Filtered before the envelope is applied, so the filter's ringing fades out with
                // the note.
                value = filter.Process(value);
            }
            float level = envelope.Next() * tone.gain;
            if constexpr (kTremolo) {
                level *= 1.0f - tremoloDepth * (1.0f + Oscillator::Sine(tremoloPhase));
                tremoloPhase = Oscillator::Wrap(tremoloPhase + tremoloStep);
            }
            out[i] += value * level;
        }
    }
}

using ToneRenderer = void (*)(float*, int, const ToneSpec&);

// Bit 1 is vibrato, 2 the octave partial, 4 the low-pass and 8 tremolo. AddTone builds its flags
// with the same bits, so change both together.
template <int kFlags>
constexpr ToneRenderer RendererFor() {
    return RenderTone<(kFlags & 1) != 0, (kFlags & 2) != 0, (kFlags & 4) != 0, (kFlags & 8) != 0>;
}

// The position in the table is the flag value: a tone with vibrato and low-pass picks entry 1 + 4
// = 5. A fifth option would need 32 entries.
constexpr ToneRenderer kToneRenderers[16] = {
    RendererFor<0>(),  RendererFor<1>(),  RendererFor<2>(),  RendererFor<3>(),  RendererFor<4>(),  RendererFor<5>(),
    RendererFor<6>(),  RendererFor<7>(),  RendererFor<8>(),  RendererFor<9>(),  RendererFor<10>(), RendererFor<11>(),
    RendererFor<12>(), RendererFor<13>(), RendererFor<14>(), RendererFor<15>(),
};
}  // namespace

void Synth::AddTone(SynthBuffer& buffer, float startSeconds, const ToneSpec& tone) {
    const int start = SynthBuffer::ToSamples(startSeconds);
    const int count = SynthBuffer::ToSamples(tone.seconds);
    // An empty or negative length adds nothing and does not grow the buffer.
    if (count <= 0) {
        return;
    }
    // Has to come before the pointer is taken, as the renderer writes count samples from start
    // without checking bounds. For the same reason startSeconds must not be negative.
    buffer.Reserve(start + count);
    const int flags = (tone.vibratoHz > 0.0f ? 1 : 0) | (tone.octavePartial > 0.0f ? 2 : 0) |
                      (tone.lowPassHz > 0.0f ? 4 : 0) | (tone.tremoloHz > 0.0f ? 8 : 0);
    kToneRenderers[flags](buffer.samples().data() + start, count, tone);
}

void Synth::AddNoise(SynthBuffer& buffer, float startSeconds, const NoiseSpec& noise) {
    const int start = SynthBuffer::ToSamples(startSeconds);
    const int count = SynthBuffer::ToSamples(noise.seconds);
    if (count <= 0) {
        return;
    }
    buffer.Reserve(start + count);
    float* out = buffer.samples().data() + start;
    NoiseSource source(noise.seed);
    Envelope envelope(noise.envelope, noise.seconds, SynthBuffer::kSampleRate);
    StateVariableFilter filter(noise.filter, SynthBuffer::kSampleRate);
    const bool tremolo = noise.tremoloHz > 0.0f;
    const float tremoloStep = noise.tremoloHz / static_cast<float>(SynthBuffer::kSampleRate);
    float tremoloPhase = 0.0f;
    for (int blockStart = 0; blockStart < count; blockStart += kControlSamples) {
        // Only the coefficients change here; the filter's memory carries over from block to block,
        // so the sweep has no breaks.
        filter.SetCutoff(GlideAt(noise.hz, noise.endHz, static_cast<float>(blockStart) / static_cast<float>(count)),
                         noise.resonance);
        const int blockEnd = std::min(count, blockStart + kControlSamples);
        for (int i = blockStart; i < blockEnd; ++i) {
            float level = envelope.Next() * noise.gain;
            if (tremolo) {
                level *= 1.0f - noise.tremoloDepth * 0.5f * (1.0f + Oscillator::Sine(tremoloPhase));
                tremoloPhase = Oscillator::Wrap(tremoloPhase + tremoloStep);
            }
            // Noise always passes through the filter, unlike tones, where filtering is optional.
            out[i] += filter.Process(source.Next()) * level;
        }
    }
}

// Adds three tones whose upper partials are quieter and decay sooner. A bell at 1000 Hz lasting
// 0.3 s gets 1000, 2010 and 3980 Hz, with decays of 0.15, 0.075 and 0.036 s. At full level the
// three gains sum to 1.47 times gain.
void Synth::AddBell(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain) {
    struct Partial {
        float ratio;
        float level;
        float decay;
    };
    // Slightly stretched partials give the glassy colour of a toy glockenspiel.
    static constexpr Partial kPartials[] = {{1.0f, 1.0f, 0.5f}, {2.01f, 0.35f, 0.25f}, {3.98f, 0.12f, 0.12f}};
    for (const Partial& partial : kPartials) {
        const float partialHz = hz * partial.ratio;
        // Partials close to half the sample rate are dropped, so very high bells lose their upper
        // partials first.
        if (partialHz > 0.4f * SynthBuffer::kSampleRate) {
            continue;
        }
        ToneSpec tone;
        tone.hz = partialHz;
        tone.seconds = seconds;
        tone.gain = gain * partial.level;
        tone.envelope = {0.002f, seconds * partial.decay, 0.0f, seconds * 0.3f};
        AddTone(buffer, startSeconds, tone);
    }
}
