/*
 * Each method composes one complete sound: it creates a buffer, layers tones, bells, noise, voices
 * or instruments into it at offsets in seconds, and returns it. Blip supplies short gliding tones
 * that callers may adjust before adding, and Arpeggio spaces out bells for the upgrade sounds.
 * Layers are timed against each other by hand, so changing one length or offset often means
 * checking its neighbours. The seeds are fixed numbers, and no state is shared between calls.
 */
#include "audio/synth/InterfaceSounds.h"

#include "audio/synth/FormantVoice.h"
#include "audio/synth/Instruments.h"
#include "audio/synth/Pitch.h"
#include "audio/synth/Synth.h"
#include "engine/Random.h"

#include <initializer_list>

namespace {
float Note(const char* name) { return Pitch::Hz(static_cast<float>(Pitch::Note(name))); }

// Returns the settings instead of playing them, so a caller can swap the wave or envelope first.
// Two envelope values scale with the length: 0.07 seconds gives 0.035 and 0.0245.
ToneSpec Blip(float hz, float endHz, float seconds, float gain) {
    ToneSpec tone;
    tone.hz = hz;
    tone.endHz = endHz;
    tone.seconds = seconds;
    tone.gain = gain;
    tone.octavePartial = 0.2f;
    tone.envelope = {0.002f, seconds * 0.5f, 0.0f, seconds * 0.35f};
    return tone;
}

void Arpeggio(SynthBuffer& buffer, float startSeconds, std::initializer_list<const char*> notes, float stepSeconds,
              float noteSeconds, float gain) {
    // Notes overlap whenever noteSeconds is longer than stepSeconds. UpgradeMidLevel starts its
    // four bells at 0, 0.08, 0.16 and 0.24, each 0.45 long, so they build into a chord. An empty
    // list adds nothing.
    float at = startSeconds;
    for (const char* note : notes) {
        Synth::AddBell(buffer, at, Note(note), noteSeconds, gain);
        at += stepSeconds;
    }
}
}  // namespace

SynthBuffer InterfaceSounds::ButtonClick() {
    SynthBuffer buffer;
    Synth::AddTone(buffer, 0.0f, Blip(1050.0f, 1500.0f, 0.07f, 0.8f));
    // A quieter triangle an octave below the start of the main blip gives it weight. Both glide
    // upwards here, while the pair in CloseClick falls.
    ToneSpec body = Blip(525.0f, 600.0f, 0.05f, 0.3f);
    body.wave = Waveform::Triangle;
    Synth::AddTone(buffer, 0.0f, body);
    return buffer;
}

SynthBuffer InterfaceSounds::CloseClick() {
    SynthBuffer buffer;
    Synth::AddTone(buffer, 0.0f, Blip(950.0f, 560.0f, 0.1f, 0.8f));
    ToneSpec body = Blip(475.0f, 330.0f, 0.08f, 0.3f);
    body.wave = Waveform::Triangle;
    Synth::AddTone(buffer, 0.0f, body);
    return buffer;
}

SynthBuffer InterfaceSounds::CashMachine() {
    SynthBuffer buffer;
    // The drawer's "ka", then the bell's "ching" and a rattle of coins.
    NoiseSpec drawer;
    drawer.seconds = 0.07f;
    drawer.hz = 1800.0f;
    drawer.gain = 0.5f;
    drawer.seed = 11;
    drawer.envelope = {0.002f, 0.02f, 0.0f, 0.03f};
    Synth::AddNoise(buffer, 0.0f, drawer);
    Synth::AddBell(buffer, 0.06f, Note("G6"), 0.7f, 0.6f);
    Synth::AddBell(buffer, 0.12f, Note("C7"), 0.7f, 0.5f);
    NoiseSpec rattle;
    rattle.seconds = 0.3f;
    rattle.hz = 3200.0f;
    rattle.resonance = 1.5f;
    rattle.gain = 0.18f;
    rattle.seed = 12;
    // At 28 pulses a second, the 0.3 second noise is chopped into about eight bursts, which makes
    // it rattle instead of hiss.
    rattle.tremoloHz = 28.0f;
    rattle.tremoloDepth = 0.9f;
    rattle.envelope = {0.01f, 0.12f, 0.0f, 0.1f};
    Synth::AddNoise(buffer, 0.09f, rattle);
    return buffer;
}

SynthBuffer InterfaceSounds::CoinCollision() {
    SynthBuffer buffer;
    Synth::AddBell(buffer, 0.0f, Note("E6"), 0.25f, 0.7f);
    // The second bell is a fourth higher, quieter and only 0.04 seconds behind, so the two are
    // heard as one clink.
    Synth::AddBell(buffer, 0.04f, Note("A6"), 0.22f, 0.5f);
    return buffer;
}

SynthBuffer InterfaceSounds::Lose() {
    SynthBuffer buffer;
    // The gentle falling "wah wah wah waah" of a cartoon that did not quite work out.
    const char* notes[] = {"G4", "F#4", "F4", "E4"};
    float at = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        ToneSpec tone;
        tone.wave = Waveform::Saw;
        tone.hz = Note(notes[i]);
        // Each note sags as it sounds: 0.98 is about a third of a semitone, and 0.94 on the last
        // is about a whole one.
        tone.endHz = tone.hz * (last ? 0.94f : 0.98f);
        tone.seconds = last ? 1.0f : 0.34f;
        tone.gain = 0.5f;
        tone.lowPassHz = 1000.0f;
        tone.vibratoHz = last ? 5.5f : 0.0f;
        tone.vibratoCents = 45.0f;
        tone.envelope = {0.04f, 0.4f, 0.6f, last ? 0.35f : 0.08f};
        Synth::AddTone(buffer, at, tone);
        // Steps of 0.38 leave a 0.04 second gap after each 0.34 second note. The long last note
        // starts at 1.14 and is the only one with vibrato.
        at += 0.38f;
    }
    return buffer;
}

SynthBuffer InterfaceSounds::Star() {
    SynthBuffer buffer;
    Synth::AddBell(buffer, 0.0f, Note("E6"), 0.55f, 0.7f);
    Synth::AddBell(buffer, 0.07f, Note("B6"), 0.5f, 0.45f);
    ToneSpec twinkle = Blip(2000.0f, 3000.0f, 0.16f, 0.15f);
    Synth::AddTone(buffer, 0.05f, twinkle);
    return buffer;
}

SynthBuffer InterfaceSounds::WinCheer() {
    SynthBuffer buffer;
    // The source is local and has a fixed seed, so each call starts from the same point in the
    // sequence. Adding, removing or moving a draw shifts the values of those after it.
    engine::RandomSource random(2024);
    // A small crowd of children shouting "yay!" over clapping hands.
    for (int i = 0; i < 7; ++i) {
        Syllable yay;
        yay.seconds = random.Range(0.55f, 0.85f);
        yay.startHz = random.Range(260.0f, 420.0f);
        yay.endHz = yay.startHz * random.Range(1.15f, 1.35f);
        yay.from = Vowel::E;
        yay.to = Vowel::I;
        yay.gain = 0.35f;
        FormantVoice::AddSyllable(buffer, random.Range(0.0f, 0.25f), yay, {random.Range(1.3f, 1.5f), 6.0f, 30.0f});
    }
    for (int i = 0; i < 36; ++i) {
        NoiseSpec clap;
        clap.seconds = 0.04f;
        clap.hz = random.Range(1100.0f, 1700.0f);
        clap.resonance = 1.1f;
        // The factor runs from 1 for the first clap to about 0.27 for the last, and dividing by 48
        // rather than 36 keeps it above zero. It follows the clap's number, not its time, because
        // start times are drawn at random.
        clap.gain = random.Range(0.25f, 0.5f) * (1.0f - static_cast<float>(i) / 48.0f);
        // A seed for each clap keeps the 36 noises from being copies of one another.
        clap.seed = static_cast<uint32_t>(100 + i);
        clap.envelope = {0.001f, 0.012f, 0.0f, 0.02f};
        Synth::AddNoise(buffer, random.Range(0.05f, 1.3f), clap);
    }
    return buffer;
}

SynthBuffer InterfaceSounds::Win() {
    SynthBuffer buffer;
    const char* notes[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // The short notes last 0.16 against a step of 0.15, so they join without a gap. The last
        // is above Horn's 0.4 second limit and so gets vibrato.
        Instruments::Horn(buffer, 0.15f * static_cast<float>(i), Note(notes[i]), last ? 0.9f : 0.16f, 0.45f);
    }
    for (const char* note : {"C4", "E4", "G4"}) {
        // The pads enter with the last horn note at 0.45 and have the same 0.9 second length, so
        // the chord supports it to the end.
        Instruments::Pad(buffer, 0.45f, Note(note), 0.9f, 0.2f);
    }
    NoiseSpec shimmer;
    shimmer.seconds = 0.8f;
    shimmer.hz = 6000.0f;
    shimmer.gain = 0.08f;
    shimmer.seed = 31;
    shimmer.envelope = {0.005f, 0.25f, 0.0f, 0.3f};
    Synth::AddNoise(buffer, 0.45f, shimmer);
    return buffer;
}

SynthBuffer InterfaceSounds::UpgradeScreen() {
    SynthBuffer buffer;
    NoiseSpec whoosh;
    whoosh.seconds = 0.35f;
    whoosh.hz = 600.0f;
    whoosh.endHz = 3000.0f;
    whoosh.resonance = 1.4f;
    whoosh.gain = 0.5f;
    whoosh.seed = 41;
    whoosh.envelope = {0.15f, 0.3f, 0.5f, 0.1f};
    Synth::AddNoise(buffer, 0.0f, whoosh);
    Synth::AddTone(buffer, 0.0f, Blip(600.0f, 1200.0f, 0.3f, 0.25f));
    // The bell enters at 0.28, before the whoosh and the rising tone have ended, so it lands on
    // top of the sweep.
    Synth::AddBell(buffer, 0.28f, Note("C7"), 0.35f, 0.35f);
    return buffer;
}

SynthBuffer InterfaceSounds::UpgradeMidLevel() {
    SynthBuffer buffer;
    Arpeggio(buffer, 0.0f, {"C5", "E5", "G5", "C6"}, 0.08f, 0.45f, 0.55f);
    return buffer;
}

SynthBuffer InterfaceSounds::UpgradeMaxLevel() {
    SynthBuffer buffer;
    Arpeggio(buffer, 0.0f, {"C5", "E5", "G5", "C6", "E6", "G6"}, 0.07f, 0.45f, 0.5f);
    for (const char* note : {"C5", "E5", "G5", "C6"}) {
        ToneSpec chord;
        chord.wave = Waveform::Triangle;
        chord.hz = Note(note);
        chord.seconds = 1.0f;
        chord.gain = 0.2f;
        chord.vibratoHz = 5.0f;
        chord.vibratoCents = 12.0f;
        chord.envelope = {0.03f, 0.6f, 0.3f, 0.35f};
        // The chord starts at 0.42, which is six steps of 0.07: the moment a seventh bell would
        // have come.
        Synth::AddTone(buffer, 0.42f, chord);
    }
    return buffer;
}

SynthBuffer InterfaceSounds::CountDown() {
    SynthBuffer buffer;
    ToneSpec beep = Blip(Note("E5"), 0.0f, 0.24f, 0.8f);
    // Replaces Blip's envelope, whose third value is zero, so that the beep holds some level
    // instead of dying away like a click.
    beep.envelope = {0.004f, 0.15f, 0.25f, 0.07f};
    Synth::AddTone(buffer, 0.0f, beep);
    return buffer;
}

SynthBuffer InterfaceSounds::StartGo() {
    SynthBuffer buffer;
    // Root, fifth and octave sound together, with no third between them.
    for (const char* note : {"A5", "E6", "A6"}) {
        ToneSpec tone = Blip(Note(note), 0.0f, 0.65f, 0.35f);
        tone.envelope = {0.004f, 0.35f, 0.3f, 0.2f};
        Synth::AddTone(buffer, 0.0f, tone);
    }
    NoiseSpec whoosh;
    whoosh.seconds = 0.5f;
    whoosh.hz = 800.0f;
    whoosh.endHz = 2500.0f;
    whoosh.gain = 0.2f;
    whoosh.seed = 51;
    whoosh.envelope = {0.05f, 0.2f, 0.0f, 0.2f};
    Synth::AddNoise(buffer, 0.0f, whoosh);
    return buffer;
}

SynthBuffer InterfaceSounds::CompleteLevel() {
    SynthBuffer buffer;
    const char* melody[] = {"G5", "C6", "E6", "G6"};
    for (int i = 0; i < 4; ++i) {
        Instruments::Marimba(buffer, 0.12f * static_cast<float>(i), Note(melody[i]), 0.3f, 0.6f);
    }
    for (const char* note : {"C6", "E6", "G6"}) {
        // The chord comes at 0.52, slightly later than the 0.48 of an even fifth step, a small
        // breath before the finish.
        Synth::AddBell(buffer, 0.52f, Note(note), 0.9f, 0.35f);
    }
    return buffer;
}

SynthBuffer InterfaceSounds::FuelOut() {
    SynthBuffer buffer;
    // A soft "ding-dong, ding-dong": a reminder, not an alarm.
    for (int pair = 0; pair < 2; ++pair) {
        const float at = 0.42f * static_cast<float>(pair);
        Synth::AddTone(buffer, at, Blip(Note("B5"), 0.0f, 0.2f, 0.6f));
        // Each pair drops a major third from B5 to G5. The first ends at 0.40, just before the
        // second begins at 0.42.
        Synth::AddTone(buffer, at + 0.18f, Blip(Note("G5"), 0.0f, 0.22f, 0.6f));
    }
    return buffer;
}

SynthBuffer InterfaceSounds::CommonGift() {
    SynthBuffer buffer;
    // A heart's "ba-dum", then a sparkle.
    for (float at : {0.0f, 0.18f}) {
        ToneSpec beat;
        beat.hz = 90.0f;
        beat.endHz = 55.0f;
        beat.seconds = 0.16f;
        // The exact comparison works because the value comes straight from the 0.0f literal in the
        // list. The first beat is the softer one.
        beat.gain = at == 0.0f ? 0.8f : 1.0f;
        beat.envelope = {0.004f, 0.06f, 0.0f, 0.05f};
        Synth::AddTone(buffer, at, beat);
    }
    Synth::AddBell(buffer, 0.32f, Note("A6"), 0.4f, 0.35f);
    Synth::AddBell(buffer, 0.38f, Note("E7"), 0.35f, 0.2f);
    return buffer;
}
