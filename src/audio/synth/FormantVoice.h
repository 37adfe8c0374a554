// Cartoon voices: a buzzing source shaped by three vowel resonances that glide from one vowel to
// another while the pitch follows its own contour ("yay!", "woo-hoo!", "uh-oh").
#pragma once

#include "audio/synth/SynthBuffer.h"

enum class Vowel { A, E, I, O, U };

struct Syllable {
    float seconds = 0.3f;
    float startHz = 220.0f;
    float endHz = 220.0f;
    Vowel from = Vowel::A;
    Vowel to = Vowel::A;
    float gain = 1.0f;
    // A breathy "h" in front of the vowel, in seconds (0 for none).
    float breathSeconds = 0.0f;
};

struct VoiceColour {
    // Vowel resonances are scaled by this: above 1 sounds smaller and younger.
    float formantScale = 1.25f;
    float vibratoHz = 5.5f;
    float vibratoCents = 25.0f;
};

class FormantVoice {
public:
    static void AddSyllable(SynthBuffer& buffer, float startSeconds, const Syllable& syllable, const VoiceColour& colour);
};
