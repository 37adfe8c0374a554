// The synthesiser's playable instruments, shared by the sound effects and the music: each puts one
// note of its colour into a sound being made.
#pragma once

#include "audio/synth/SynthBuffer.h"

#include <cstdint>

class Instruments {
public:
    // A wooden mallet note: round, with a short knock at its start.
    static void Marimba(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain);
    // A short plucked chord tone.
    static void Pluck(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain);
    static void Bass(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain);
    // A soft square lead with a little vibrato, the colour of a toy keyboard.
    static void Lead(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain);
    // A brassy note, for fanfares.
    static void Horn(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain);
    // A warm held chord tone.
    static void Pad(SynthBuffer& buffer, float startSeconds, float hz, float seconds, float gain);

    static void Kick(SynthBuffer& buffer, float startSeconds, float gain);
    static void Snare(SynthBuffer& buffer, float startSeconds, float gain, uint32_t seed);
    static void HiHat(SynthBuffer& buffer, float startSeconds, float gain, uint32_t seed);
    static void Shaker(SynthBuffer& buffer, float startSeconds, float gain, uint32_t seed);
};
