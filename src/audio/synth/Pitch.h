// Note names and numbers (MIDI numbering: 69 is the A at 440 Hz) to frequencies.
#pragma once

#include <string_view>

class Pitch {
public:
    static float Hz(float noteNumber);
    // "C4", "F#5", "Bb3": a letter, an optional sharp or flat, an octave. Unreadable text gives 60.
    static int Note(std::string_view name);
};
