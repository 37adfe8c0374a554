// The heroes' voices and the sounds of their cars turning into robots, plus the voiced calls of
// the offers and of the race clock running out. Each hero has a voice of its own pitch and size.
#pragma once

#include "audio/synth/SynthBuffer.h"

#include <string_view>

class HeroSounds {
public:
    struct Hero {
        std::string_view name;
        float pitchHz;
        float formantScale;
    };

    // The five heroes in character-table order.
    static const Hero& HeroAt(int index);
    static constexpr int kHeroCount = 5;

    // "Yay!" when the hero is picked.
    static SynthBuffer Cheer(const Hero& hero);
    // "Woo-hoo!" when the hero is shown off.
    static SynthBuffer Show(const Hero& hero);
    // The car turning into a robot: a rising whirr, two clunks and a bright chord; variant 0 .. 4.
    static SynthBuffer Change(int variant);
    // "Ooh!" and a sparkle, when the in-race gift offer opens.
    static SynthBuffer Surprise();
    // Two heroes calling "hey, hey!" then "yay!" together, for the hero family offer.
    static SynthBuffer Family();
    // A cute "uh-oh", when the race time runs out.
    static SynthBuffer UhOh();
};
