// The game's two music loops, composed on a beat grid and folded into seamless loops of eight bars:
// a bouncy marimba tune for the menus and a quicker toy-keyboard tune for the race.
#pragma once

#include "audio/synth/SynthBuffer.h"

class MusicComposer {
public:
    static constexpr float kMenuBeatsPerMinute = 116.0f;
    static constexpr float kRaceBeatsPerMinute = 144.0f;
    static constexpr int kBeatsPerLoop = 32;

    static float LoopSeconds(float beatsPerMinute);

    static SynthBuffer MenuTheme();
    static SynthBuffer RaceTheme();
};
