/*
 * Each sound starts as an empty SynthBuffer, has syllables, tones, noise or bells mixed into it at
 * start times in seconds, and is returned by value. Spoken parts go through
 * FormantVoice::AddSyllable, with pitches given as multiples of a hero's own pitch, so the same
 * recipe fits a deep voice and a high one. The hero table is constant and nothing is kept between
 * calls, so the methods can be called in any order.
 */
#include "audio/synth/HeroSounds.h"

#include "audio/synth/FormantVoice.h"
#include "audio/synth/Instruments.h"
#include "audio/synth/Pitch.h"
#include "audio/synth/Synth.h"

#include <algorithm>
#include <array>

namespace {
// The lower a hero's pitch, the smaller its formant scale. Row positions matter: Surprise and UhOh
// speak with row 0, and Family pairs rows 1 and 4, whose pitches are an octave apart.
constexpr std::array<HeroSounds::Hero, HeroSounds::kHeroCount> kHeroes{{
    {"Orrin", 240.0f, 1.25f},
    {"Belto", 180.0f, 1.12f},
    {"Cassar", 290.0f, 1.35f},
    {"Dumo", 150.0f, 1.05f},
    {"Ellin", 360.0f, 1.45f},
}};

VoiceColour ColourOf(const HeroSounds::Hero& hero) { return {hero.formantScale, 5.5f, 25.0f}; }

float Note(const char* name) { return Pitch::Hz(static_cast<float>(Pitch::Note(name))); }
}  // namespace

const HeroSounds::Hero& HeroSounds::HeroAt(int index) {
    // Out-of-range indexes are clamped, so -1 gives row 0 and 9 gives row 4. The reference points
    // into the constant table and stays valid after the call.
    return kHeroes[static_cast<size_t>(std::clamp(index, 0, kHeroCount - 1))];
}

SynthBuffer HeroSounds::Cheer(const Hero& hero) {
    SynthBuffer buffer;
    Syllable yay;
    yay.seconds = 0.5f;
    yay.startHz = hero.pitchHz * 1.05f;
    yay.endHz = hero.pitchHz * 1.35f;
    yay.from = Vowel::E;
    yay.to = Vowel::I;
    FormantVoice::AddSyllable(buffer, 0.0f, yay, ColourOf(hero));
    return buffer;
}

SynthBuffer HeroSounds::Show(const Hero& hero) {
    SynthBuffer buffer;
    Syllable woo;
    woo.seconds = 0.28f;
    woo.startHz = hero.pitchHz * 1.1f;
    woo.endHz = hero.pitchHz * 1.3f;
    woo.from = Vowel::U;
    woo.to = Vowel::O;
    FormantVoice::AddSyllable(buffer, 0.0f, woo, ColourOf(hero));
    // The copy keeps woo's vowels and gain. Its pitch starts at the 1.3 where woo stopped, so the
    // call climbs on across the 0.04 second gap: for a 240 Hz hero, 264 to 312 Hz, then 312 to 384
    // Hz.
    Syllable hoo = woo;
    hoo.seconds = 0.45f;
    hoo.startHz = hero.pitchHz * 1.3f;
    hoo.endHz = hero.pitchHz * 1.6f;
    hoo.breathSeconds = 0.06f;
    FormantVoice::AddSyllable(buffer, 0.32f, hoo, ColourOf(hero));
    return buffer;
}

SynthBuffer HeroSounds::Change(int variant) {
    // This clamp also keeps the kChords lookup below in range. Pitch then rises 8% per variant,
    // from 1.0 to 1.32.
    const int v = std::clamp(variant, 0, kHeroCount - 1);
    const float pitch = 1.0f + 0.08f * static_cast<float>(v);
    SynthBuffer buffer;
    ToneSpec whirr;
    whirr.wave = Waveform::Saw;
    whirr.hz = 180.0f * pitch;
    whirr.endHz = 720.0f * pitch;
    whirr.seconds = 0.65f;
    whirr.gain = 0.35f;
    whirr.lowPassHz = 1400.0f;
    whirr.tremoloHz = 18.0f + 2.0f * static_cast<float>(v);
    whirr.tremoloDepth = 0.5f;
    whirr.envelope = {0.05f, 0.6f, 0.7f, 0.08f};
    Synth::AddTone(buffer, 0.0f, whirr);
    for (int clunk = 0; clunk < 2; ++clunk) {
        // The clunks fall at 0.62 and 0.76 seconds. The first overlaps the end of the 0.65 second
        // whirr, and the second thud is over at 0.88, just before the chord at 0.92.
        const float at = 0.62f + 0.14f * static_cast<float>(clunk);
        ToneSpec thud;
        thud.hz = (clunk == 0 ? 160.0f : 210.0f) * pitch;
        thud.endHz = thud.hz * 0.7f;
        thud.seconds = 0.12f;
        thud.gain = 0.7f;
        thud.envelope = {0.002f, 0.04f, 0.0f, 0.04f};
        Synth::AddTone(buffer, at, thud);
        NoiseSpec clank;
        clank.seconds = 0.08f;
        clank.hz = 2200.0f * pitch;
        clank.resonance = 3.0f;
        clank.gain = 0.3f;
        // Two seeds per variant, so none repeats: variant 0 takes 200 and 201, variant 4 takes 208
        // and 209.
        clank.seed = static_cast<uint32_t>(200 + v * 2 + clunk);
        clank.envelope = {0.002f, 0.025f, 0.0f, 0.03f};
        Synth::AddNoise(buffer, at, clank);
    }
    // Each hero's robot lands on its own bright chord.
    static constexpr std::array<std::array<const char*, 3>, kHeroCount> kChords{{
        {"C6", "E6", "G6"},
        {"A5", "D6", "F#6"},
        {"D6", "G6", "B6"},
        {"G5", "C6", "E6"},
        {"E6", "A6", "C#7"},
    }};
    for (const char* note : kChords[static_cast<size_t>(v)]) {
        Synth::AddBell(buffer, 0.92f, Note(note), 0.6f, 0.3f);
    }
    return buffer;
}

SynthBuffer HeroSounds::Surprise() {
    SynthBuffer buffer;
    const Hero& hero = HeroAt(0);
    Syllable ooh;
    ooh.seconds = 0.55f;
    ooh.startHz = hero.pitchHz * 1.2f;
    ooh.endHz = hero.pitchHz * 1.7f;
    ooh.from = Vowel::O;
    ooh.to = Vowel::U;
    FormantVoice::AddSyllable(buffer, 0.0f, ooh, ColourOf(hero));
    Synth::AddBell(buffer, 0.45f, Note("E6"), 0.4f, 0.2f);
    Synth::AddBell(buffer, 0.52f, Note("B6"), 0.4f, 0.15f);
    return buffer;
}

SynthBuffer HeroSounds::Family() {
    SynthBuffer buffer;
    const Hero& big = HeroAt(1);
    const Hero& small = HeroAt(4);
    Syllable hey;
    hey.seconds = 0.24f;
    hey.from = Vowel::E;
    hey.to = Vowel::I;
    hey.breathSeconds = 0.05f;
    hey.startHz = big.pitchHz * 1.2f;
    hey.endHz = big.pitchHz * 1.1f;
    FormantVoice::AddSyllable(buffer, 0.0f, hey, ColourOf(big));
    // Only the pitch changes between the two calls, so both heroes share one length, vowel glide
    // and breath.
    hey.startHz = small.pitchHz * 1.2f;
    hey.endHz = small.pitchHz * 1.1f;
    FormantVoice::AddSyllable(buffer, 0.35f, hey, ColourOf(small));
    Syllable yay;
    yay.seconds = 0.6f;
    yay.from = Vowel::E;
    yay.to = Vowel::I;
    // Both voices start at 0.75 and overlap fully, at 198 to 252 Hz and 396 to 504 Hz.
    for (const Hero* hero : {&big, &small}) {
        yay.startHz = hero->pitchHz * 1.1f;
        yay.endHz = hero->pitchHz * 1.4f;
        FormantVoice::AddSyllable(buffer, 0.75f, yay, ColourOf(*hero));
    }
    const char* jingle[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i) {
        Instruments::Marimba(buffer, 0.8f + 0.1f * static_cast<float>(i), Note(jingle[i]), 0.3f, 0.25f);
    }
    return buffer;
}

SynthBuffer HeroSounds::UhOh() {
    SynthBuffer buffer;
    const Hero& hero = HeroAt(0);
    Syllable uh;
    uh.seconds = 0.25f;
    uh.startHz = hero.pitchHz * 1.25f;
    uh.endHz = hero.pitchHz * 1.3f;
    uh.from = Vowel::A;
    uh.to = Vowel::A;
    FormantVoice::AddSyllable(buffer, 0.0f, uh, ColourOf(hero));
    Syllable oh;
    oh.seconds = 0.55f;
    // The second syllable starts below the first and falls: 300 to 312 Hz, then 252 to 192 Hz.
    oh.startHz = hero.pitchHz * 1.05f;
    oh.endHz = hero.pitchHz * 0.8f;
    oh.from = Vowel::O;
    oh.to = Vowel::U;
    FormantVoice::AddSyllable(buffer, 0.33f, oh, ColourOf(hero));
    return buffer;
}
