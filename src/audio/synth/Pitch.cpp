/*
 * Turns note names into note numbers, and numbers into equal-tempered frequencies.
 */
#include "audio/synth/Pitch.h"

#include <cmath>

float Pitch::Hz(float noteNumber) { return 440.0f * std::exp2((noteNumber - 69.0f) / 12.0f); }

int Pitch::Note(std::string_view name) {
    // Indexed from 'A' but counted in semitones above C, because octave digits change at C.
    static constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return 60;
    }
    int semitone = kSemitones[name[0] - 'A'];
    size_t position = 1;
    if (name[position] == '#') {
        ++semitone;
        ++position;
    } else if (name[position] == 'b') {
        --semitone;
        ++position;
    }
    if (position >= name.size() || name[position] < '0' || name[position] > '9') {
        return 60;
    }
    const int octave = name[position] - '0';
    // "F#5" gives (5 + 1) * 12 + 6 = 78.
    return (octave + 1) * 12 + semitone;
}
