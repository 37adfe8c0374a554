/*
 * Forwards sound requests to one shared set of callbacks that SetOutput replaces as a whole. Each
 * callback is tested before use, because calling an empty std::function throws; an output may
 * therefore fill in only some of them.
 */
#include "race/RaceAudio.h"

#include <utility>

namespace {
RaceAudio::Output& Current() {
    // Built on first use, so it does not depend on the initialization order of other statics.
    static RaceAudio::Output output;
    return output;
}
}  // namespace

void RaceAudio::SetOutput(Output output) { Current() = std::move(output); }

void RaceAudio::PlaySound(Sound sound) {
    if (Current().playSound) {
        Current().playSound(sound);
    }
}

void RaceAudio::PlayDriftSound(Sound sound) {
    if (Current().playDriftSound) {
        Current().playDriftSound(sound);
    }
}

void RaceAudio::StopDriftSound(Sound sound) {
    if (Current().stopDriftSound) {
        Current().stopDriftSound(sound);
    }
}

void RaceAudio::PauseMusicAndSounds() {
    if (Current().pause) {
        Current().pause();
    }
}

void RaceAudio::ResumeMusicAndSounds() {
    if (Current().resume) {
        Current().resume();
    }
}
