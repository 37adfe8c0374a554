// The loudness shape of one note: a linear rise over attack, an exponential fall towards the
// sustain level with time constant decay, and a linear fade to silence over the last release
// seconds of the note. Every note starts and ends at zero, so nothing clicks.
#pragma once

struct EnvelopeShape {
    float attackSeconds = 0.004f;
    float decaySeconds = 0.15f;
    float sustainLevel = 0.0f;
    float releaseSeconds = 0.03f;
};

class Envelope {
public:
    Envelope(const EnvelopeShape& shape, float noteSeconds, int sampleRate);

    float Next() {
        const int i = index_++;
        if (i >= total_) {
            return 0.0f;
        }
        float level;
        if (i < attackSamples_) {
            level = static_cast<float>(i) * inverseAttack_;
        } else {
            level = sustain_ + (1.0f - sustain_) * decaying_;
            decaying_ *= decayFactor_;
        }
        if (i >= releaseStart_) {
            level *= static_cast<float>(total_ - i) * inverseRelease_;
        }
        return level;
    }

private:
    int attackSamples_;
    int releaseStart_;
    int releaseSamples_;
    int total_;
    int index_ = 0;
    float sustain_;
    float decayFactor_;
    float decaying_ = 1.0f;
    float inverseAttack_;
    float inverseRelease_;
};
