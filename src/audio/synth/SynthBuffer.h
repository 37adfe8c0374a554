// The samples of one sound being made: mono floats at the synthesiser's rate. It grows as notes
// are added past its end; a finished sound is levelled to its loudness and turned into a clip.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

class SynthBuffer {
public:
    // The rate of every generated sound: the bank's sounds hold nothing above 8 kHz, and half the
    // usual rate halves both the start-up cost and the memory.
    static constexpr int kSampleRate = 22050;

    static int ToSamples(float seconds);
    static float ToSeconds(int samples);

    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }
    int size() const { return static_cast<int>(samples_.size()); }
    float seconds() const { return ToSeconds(size()); }

    // Makes room for sampleCount samples (new ones silent).
    void Reserve(int sampleCount);
    // Adds other, times gain, from startSeconds on.
    void Mix(const SynthBuffer& other, float startSeconds, float gain = 1.0f);

    // Turns the sound into a seamless loop of loopSeconds: what lies past the end is folded onto
    // the start. With crossfadeSeconds > 0 the folded tail fades out while the start fades in, for
    // material that is not periodic by itself (filtered noise); with 0 it is simply added, for music
    // whose notes were placed on the loop's grid.
    void FoldIntoLoop(float loopSeconds, float crossfadeSeconds);

    // A gentle one-pole low-pass over the whole sound, taking the edge off any hiss. A loop's
    // filter starts where its end leaves off, so the seam stays seamless.
    void Soften(float hz, bool loop);

    // Loudness: the RMS of the loudest 50 ms stretch (found on a 25 ms grid).
    float Loudness() const;
    float Peak() const;
    // Scales to the given loudness, then down again if the peak would pass maxPeak.
    void Level(float loudness, float maxPeak);

    std::shared_ptr<const engine::AudioClip> ToClip() const;

private:
    std::vector<float> samples_;
};
