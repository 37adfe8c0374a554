/*
 * Renders each race sound by layering tones, bells and filtered noise into a fresh SynthBuffer,
 * which is returned by value. The layers add up in the buffer, so their start times and gains
 * shape the result, while the order of the Add calls does not. Boom, Crunch and Slide hold the
 * layers that several sounds share. A noise layer that sets no filter is band-pass, and one that
 * sets no endHz holds its cutoff. Noise seeds are fixed numbers, different for every layer within
 * a sound.
 */
#include "audio/synth/RaceSounds.h"

#include "audio/synth/Instruments.h"
#include "audio/synth/Pitch.h"
#include "audio/synth/Synth.h"

#include <algorithm>
#include <array>

namespace {
// A name that Pitch::Note cannot read becomes note 60, about 262 Hz, so a typing mistake is heard
// as a wrong pitch and not reported. "B5" is note 83, about 988 Hz.
float Note(const char* name) { return Pitch::Hz(static_cast<float>(Pitch::Note(name))); }

// A soft explosion: a falling rumble of filtered noise over a low thump, never a sharp crack.
void Boom(SynthBuffer& buffer, float startSeconds, float seconds, float pitch, uint32_t seed) {
    // The seconds argument stretches every layer and envelope, while pitch scales only where the
    // falls begin. At pitch 1.2 the rumble starts at 2160 Hz and the thump at 114 Hz, but they
    // still head for 150 Hz and 40 Hz.
    NoiseSpec rumble;
    rumble.seconds = seconds;
    rumble.filter = FilterMode::LowPass;
    rumble.hz = 1800.0f * pitch;
    rumble.endHz = 150.0f;
    rumble.resonance = 0.7f;
    rumble.gain = 1.0f;
    rumble.seed = seed;
    rumble.envelope = {0.006f, seconds * 0.3f, 0.0f, seconds * 0.35f};
    Synth::AddNoise(buffer, startSeconds, rumble);
    ToneSpec thump;
    thump.hz = 95.0f * pitch;
    thump.endHz = 40.0f;
    thump.seconds = seconds * 0.6f;
    thump.gain = 0.9f;
    thump.envelope = {0.004f, seconds * 0.2f, 0.0f, seconds * 0.2f};
    Synth::AddTone(buffer, startSeconds, thump);
    NoiseSpec crackle;
    crackle.seconds = seconds * 0.7f;
    crackle.hz = 800.0f;
    crackle.resonance = 1.0f;
    crackle.gain = 0.3f;
    // Boom uses up two seeds, so a caller that adds its own noise has to stay clear of both seed
    // and seed + 1.
    crackle.seed = seed + 1;
    crackle.tremoloHz = 23.0f;
    // Tremolo swings the level between 1 and 1 - depth, here down to 0.2, which breaks the steady
    // noise into crackles.
    crackle.tremoloDepth = 0.8f;
    crackle.envelope = {0.01f, seconds * 0.25f, 0.0f, seconds * 0.25f};
    Synth::AddNoise(buffer, startSeconds + 0.02f, crackle);
}

// The impact shared by the crashes and the shell hit: falling noise, a thump and a late rattle. It
// lasts 0.45 s from startSeconds, as the rattle ends earlier, at 0.03 + 0.35 = 0.38 s. Like Boom,
// it takes seed and seed + 1.
void Crunch(SynthBuffer& buffer, float startSeconds, uint32_t seed) {
    NoiseSpec crunch;
    crunch.seconds = 0.45f;
    crunch.filter = FilterMode::LowPass;
    crunch.hz = 1800.0f;
    crunch.endHz = 300.0f;
    crunch.gain = 0.9f;
    crunch.seed = seed;
    crunch.envelope = {0.003f, 0.1f, 0.0f, 0.15f};
    Synth::AddNoise(buffer, startSeconds, crunch);
    ToneSpec thump;
    thump.hz = 110.0f;
    thump.endHz = 55.0f;
    thump.seconds = 0.3f;
    thump.gain = 0.8f;
    thump.envelope = {0.003f, 0.08f, 0.0f, 0.1f};
    Synth::AddTone(buffer, startSeconds, thump);
    NoiseSpec rattle;
    rattle.seconds = 0.35f;
    rattle.hz = 2400.0f;
    rattle.resonance = 2.0f;
    rattle.gain = 0.2f;
    rattle.seed = seed + 1;
    rattle.tremoloHz = 37.0f;
    rattle.tremoloDepth = 0.9f;
    rattle.envelope = {0.005f, 0.1f, 0.0f, 0.1f};
    Synth::AddNoise(buffer, startSeconds + 0.03f, rattle);
}

// Builds a gliding whistle but does not add it, so the caller picks the start time. The order of
// the two frequencies sets the direction: 1500 to 400 falls, 500 to 1000 rises. The vibrato of 40
// cents moves the pitch by about 2.3 percent each way.
ToneSpec Slide(float fromHz, float toHz, float seconds, float gain) {
    ToneSpec tone;
    tone.hz = fromHz;
    tone.endHz = toHz;
    tone.seconds = seconds;
    tone.gain = gain;
    tone.vibratoHz = 8.0f;
    tone.vibratoCents = 40.0f;
    tone.envelope = {0.02f, seconds, 0.8f, seconds * 0.25f};
    return tone;
}
}  // namespace

SynthBuffer RaceSounds::CoinChime(int step) {
    static constexpr std::array<int, kChimeSteps> kScale{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};
    // Steps outside the scale stay on its end notes, which also keeps the array index valid. Step
    // 2 is 72 + 4 = 76, about 659 Hz; step 20 is treated as 14 and gives 72 + 24 = 96, about 2093
    // Hz.
    const int clamped = std::clamp(step, 0, kChimeSteps - 1);
    SynthBuffer buffer;
    const float hz = Pitch::Hz(static_cast<float>(72 + kScale[static_cast<size_t>(clamped)]));
    Synth::AddBell(buffer, 0.0f, hz, kChimeSeconds, 0.8f);
    buffer.Reserve(SynthBuffer::ToSamples(kChimeSeconds));
    return buffer;
}

SynthBuffer RaceSounds::BigCoin() {
    SynthBuffer buffer;
    Synth::AddBell(buffer, 0.0f, Note("B5"), 0.3f, 0.7f);
    // Starts while the first bell still rings and outlasts it, ending at 0.07 + 0.45 = 0.52 s.
    Synth::AddBell(buffer, 0.07f, Note("E6"), 0.45f, 0.7f);
    return buffer;
}

SynthBuffer RaceSounds::ItemBox() {
    SynthBuffer buffer;
    ToneSpec bloop;
    bloop.hz = 400.0f;
    bloop.endHz = 900.0f;
    bloop.seconds = 0.13f;
    bloop.gain = 0.6f;
    bloop.envelope = {0.004f, 0.1f, 0.3f, 0.04f};
    Synth::AddTone(buffer, 0.0f, bloop);
    // Comes in 0.03 s before the bloop ends, so there is no gap between them. Both bells stop
    // together at 0.4 s: 0.1 + 0.3 and 0.15 + 0.25.
    Synth::AddBell(buffer, 0.1f, Note("A6"), 0.3f, 0.45f);
    Synth::AddBell(buffer, 0.15f, Note("E7"), 0.25f, 0.2f);
    return buffer;
}

// A short thump falling from 140 to 50 Hz under a puff of low-passed noise. It resembles Boom
// without the crackle, but has fixed lengths and pitches.
SynthBuffer RaceSounds::Bang() {
    SynthBuffer buffer;
    ToneSpec thump;
    thump.hz = 140.0f;
    thump.endHz = 50.0f;
    thump.seconds = 0.3f;
    thump.envelope = {0.003f, 0.08f, 0.0f, 0.1f};
    Synth::AddTone(buffer, 0.0f, thump);
    NoiseSpec puff;
    puff.seconds = 0.25f;
    puff.filter = FilterMode::LowPass;
    puff.hz = 900.0f;
    puff.endHz = 200.0f;
    puff.gain = 0.5f;
    puff.seed = 61;
    puff.envelope = {0.003f, 0.06f, 0.0f, 0.08f};
    Synth::AddNoise(buffer, 0.0f, puff);
    return buffer;
}

SynthBuffer RaceSounds::Shield() {
    SynthBuffer buffer;
    // The four notes sound at once as a C major chord, so their gains add up to 1.2 before the
    // octave partials and the slide. Adding a note or raising the gain lifts the whole sum.
    for (const char* note : {"C5", "E5", "G5", "C6"}) {
        ToneSpec tone;
        tone.hz = Note(note);
        tone.seconds = 0.85f;
        tone.gain = 0.3f;
        tone.vibratoHz = 7.0f;
        tone.vibratoCents = 30.0f;
        tone.octavePartial = 0.2f;
        tone.envelope = {0.15f, 0.5f, 0.3f, 0.3f};
        Synth::AddTone(buffer, 0.0f, tone);
    }
    // A one-octave rise over the first 0.4 s, laid over the start of the chord.
    Synth::AddTone(buffer, 0.0f, Slide(500.0f, 1000.0f, 0.4f, 0.2f));
    return buffer;
}

SynthBuffer RaceSounds::ShieldBroken() {
    SynthBuffer buffer;
    // Listed from high to low, so the bells tumble downwards. They start 0.05 s apart, and the
    // last one ends at 0.15 + 0.35 = 0.5 s.
    const std::array<float, 4> pitches{2100.0f, 1760.0f, 1480.0f, 1250.0f};
    for (size_t i = 0; i < pitches.size(); ++i) {
        Synth::AddBell(buffer, 0.05f * static_cast<float>(i), pitches[i], 0.35f, 0.45f);
    }
    NoiseSpec shatter;
    shatter.seconds = 0.18f;
    shatter.hz = 3000.0f;
    shatter.gain = 0.3f;
    shatter.seed = 71;
    shatter.envelope = {0.002f, 0.05f, 0.0f, 0.06f};
    Synth::AddNoise(buffer, 0.0f, shatter);
    return buffer;
}

SynthBuffer RaceSounds::Bomb() {
    SynthBuffer buffer;
    Boom(buffer, 0.0f, 1.0f, 1.0f, 81);
    return buffer;
}

SynthBuffer RaceSounds::Shooting() {
    SynthBuffer buffer;
    ToneSpec pew;
    pew.wave = Waveform::Square;
    pew.hz = 1400.0f;
    // The fall from 1400 to 350 Hz spans two octaves. Because glides move by equal ratios, the
    // pitch is near 700 Hz halfway through, not 875.
    pew.endHz = 350.0f;
    pew.seconds = 0.2f;
    pew.gain = 0.6f;
    pew.lowPassHz = 3000.0f;
    pew.envelope = {0.002f, 0.12f, 0.0f, 0.05f};
    Synth::AddTone(buffer, 0.0f, pew);
    return buffer;
}

SynthBuffer RaceSounds::MissileExplode() {
    SynthBuffer buffer;
    NoiseSpec whistle;
    whistle.seconds = 0.12f;
    whistle.hz = 2500.0f;
    whistle.endHz = 1200.0f;
    // A higher resonance narrows the band, so the noise takes on a pitch that can be heard
    // falling.
    whistle.resonance = 3.0f;
    whistle.gain = 0.3f;
    whistle.seed = 91;
    whistle.envelope = {0.02f, 0.1f, 0.6f, 0.03f};
    Synth::AddNoise(buffer, 0.0f, whistle);
    // Begins 0.02 s before the whistle ends, which hides the join. The whole sound lasts 0.1 +
    // 0.75 = 0.85 s.
    Boom(buffer, 0.1f, 0.75f, 1.2f, 92);
    return buffer;
}

SynthBuffer RaceSounds::SpeedUp() {
    SynthBuffer buffer;
    NoiseSpec whoosh;
    whoosh.seconds = 0.65f;
    whoosh.hz = 400.0f;
    // The noise band climbs while the saw below climbs too, so both layers rise together.
    whoosh.endHz = 2500.0f;
    whoosh.resonance = 1.5f;
    whoosh.gain = 0.8f;
    whoosh.seed = 101;
    whoosh.envelope = {0.1f, 0.4f, 0.3f, 0.2f};
    Synth::AddNoise(buffer, 0.0f, whoosh);
    ToneSpec rise;
    rise.wave = Waveform::Saw;
    rise.hz = 200.0f;
    rise.endHz = 600.0f;
    rise.seconds = 0.55f;
    rise.gain = 0.25f;
    // Tames the saw's bright overtones: at the final 600 Hz only the fundamental and the 1200 Hz
    // overtone lie below this cutoff.
    rise.lowPassHz = 1500.0f;
    rise.envelope = {0.05f, 0.4f, 0.4f, 0.15f};
    Synth::AddTone(buffer, 0.0f, rise);
    return buffer;
}

SynthBuffer RaceSounds::CuttleFish() {
    SynthBuffer buffer;
    ToneSpec blob;
    blob.hz = 320.0f;
    blob.endHz = 120.0f;
    blob.seconds = 0.3f;
    blob.gain = 0.8f;
    blob.vibratoHz = 18.0f;
    // A wide wobble of about 12 percent each way. At 18 Hz it fits a little over five swings into
    // the 0.3 s.
    blob.vibratoCents = 200.0f;
    blob.envelope = {0.005f, 0.15f, 0.2f, 0.08f};
    Synth::AddTone(buffer, 0.0f, blob);
    NoiseSpec splat;
    splat.seconds = 0.22f;
    splat.filter = FilterMode::LowPass;
    splat.hz = 700.0f;
    splat.gain = 0.5f;
    splat.seed = 111;
    splat.envelope = {0.004f, 0.06f, 0.0f, 0.08f};
    Synth::AddNoise(buffer, 0.02f, splat);
    return buffer;
}

SynthBuffer RaceSounds::FireBall() {
    SynthBuffer buffer;
    NoiseSpec flame;
    flame.seconds = 0.7f;
    flame.filter = FilterMode::LowPass;
    flame.hz = 1500.0f;
    flame.endHz = 600.0f;
    flame.gain = 0.9f;
    flame.seed = 121;
    // About twelve flickers in 0.7 s, each dipping to 1 - 0.6 = 0.4 of the level.
    flame.tremoloHz = 17.0f;
    flame.tremoloDepth = 0.6f;
    flame.envelope = {0.05f, 0.35f, 0.2f, 0.2f};
    Synth::AddNoise(buffer, 0.0f, flame);
    ToneSpec roar;
    roar.hz = 220.0f;
    roar.endHz = 110.0f;
    roar.seconds = 0.4f;
    roar.gain = 0.3f;
    roar.envelope = {0.03f, 0.2f, 0.0f, 0.1f};
    Synth::AddTone(buffer, 0.0f, roar);
    return buffer;
}

SynthBuffer RaceSounds::Mushroom() {
    SynthBuffer buffer;
    ToneSpec grow;
    grow.wave = Waveform::Triangle;
    grow.hz = 200.0f;
    grow.endHz = 800.0f;
    grow.seconds = 0.45f;
    grow.gain = 0.6f;
    grow.vibratoHz = 12.0f;
    grow.vibratoCents = 80.0f;
    grow.envelope = {0.01f, 0.4f, 0.6f, 0.08f};
    Synth::AddTone(buffer, 0.0f, grow);
    // Rings just before the two-octave rise ends at 0.45 s, so it lands as the top of the climb.
    Synth::AddBell(buffer, 0.42f, Note("G6"), 0.3f, 0.35f);
    return buffer;
}

SynthBuffer RaceSounds::BananaSlip() {
    SynthBuffer buffer;
    Synth::AddTone(buffer, 0.0f, Slide(1500.0f, 400.0f, 0.5f, 0.55f));
    ToneSpec boing;
    boing.wave = Waveform::Triangle;
    boing.hz = 300.0f;
    boing.endHz = 200.0f;
    boing.seconds = 0.25f;
    boing.gain = 0.5f;
    boing.vibratoHz = 15.0f;
    boing.vibratoCents = 120.0f;
    boing.envelope = {0.005f, 0.12f, 0.0f, 0.08f};
    // Overlaps the last 0.02 s of the slide. Changing the slide's 0.5 s means moving this start as
    // well.
    Synth::AddTone(buffer, 0.48f, boing);
    return buffer;
}

// A falling thump with a shorter puff of band-passed noise, both from time 0; the thump sets the
// length of 0.16 s.
SynthBuffer RaceSounds::ShellShoot() {
    SynthBuffer buffer;
    ToneSpec thwump;
    thwump.hz = 260.0f;
    thwump.endHz = 120.0f;
    thwump.seconds = 0.16f;
    thwump.gain = 0.8f;
    thwump.envelope = {0.003f, 0.06f, 0.0f, 0.05f};
    Synth::AddTone(buffer, 0.0f, thwump);
    NoiseSpec puff;
    puff.seconds = 0.12f;
    puff.hz = 500.0f;
    puff.gain = 0.5f;
    puff.seed = 131;
    puff.envelope = {0.003f, 0.04f, 0.0f, 0.04f};
    Synth::AddNoise(buffer, 0.0f, puff);
    return buffer;
}

SynthBuffer RaceSounds::ShellHit() {
    SynthBuffer buffer;
    // A wood-block "bonk".
    ToneSpec block;
    block.hz = 720.0f;
    block.endHz = 660.0f;
    block.seconds = 0.14f;
    block.gain = 0.8f;
    block.envelope = {0.001f, 0.035f, 0.0f, 0.06f};
    Synth::AddTone(buffer, 0.0f, block);
    ToneSpec knock;
    knock.wave = Waveform::Triangle;
    knock.hz = 1450.0f;
    knock.seconds = 0.05f;
    knock.gain = 0.25f;
    knock.envelope = {0.001f, 0.012f, 0.0f, 0.02f};
    Synth::AddTone(buffer, 0.0f, knock);
    // Delayed by 0.02 s so that the knock is heard first. It also sets the total length, 0.02 +
    // 0.45 = 0.47 s.
    Crunch(buffer, 0.02f, 141);
    return buffer;
}

SynthBuffer RaceSounds::ShapeShift() {
    SynthBuffer buffer;
    const char* notes[] = {"C6", "D6", "E6", "G6", "A6", "G6", "E6", "G6", "C7"};
    float at = 0.0f;
    for (const char* note : notes) {
        Synth::AddBell(buffer, at, Note(note), 0.25f, 0.3f);
        // A new bell every 0.06 s while each lasts 0.25 s, so up to five overlap; that is why the
        // gain per bell matters. The ninth starts at 0.48 s and ends at 0.73 s.
        at += 0.06f;
    }
    Synth::AddTone(buffer, 0.0f, Slide(400.0f, 1600.0f, 0.6f, 0.25f));
    return buffer;
}

SynthBuffer RaceSounds::CarCrash() {
    SynthBuffer buffer;
    Crunch(buffer, 0.0f, 151);
    return buffer;
}

SynthBuffer RaceSounds::CarCrashFly() {
    SynthBuffer buffer;
    Crunch(buffer, 0.0f, 161);
    // Starts while the crunch is still sounding and carries on to 0.8 s, rising as the crunch dies
    // away.
    Synth::AddTone(buffer, 0.2f, Slide(500.0f, 1500.0f, 0.6f, 0.4f));
    return buffer;
}

SynthBuffer RaceSounds::Lightning() {
    SynthBuffer buffer;
    NoiseSpec zap;
    zap.seconds = 0.6f;
    zap.hz = 3000.0f;
    zap.endHz = 800.0f;
    zap.resonance = 1.2f;
    zap.gain = 0.7f;
    zap.seed = 171;
    zap.tremoloHz = 35.0f;
    zap.tremoloDepth = 0.8f;
    zap.envelope = {0.005f, 0.25f, 0.0f, 0.2f};
    Synth::AddNoise(buffer, 0.0f, zap);
    ToneSpec buzz;
    buzz.wave = Waveform::Saw;
    buzz.hz = 900.0f;
    buzz.endHz = 200.0f;
    buzz.seconds = 0.55f;
    buzz.gain = 0.3f;
    buzz.lowPassHz = 2500.0f;
    // The same rate as the zap's tremolo, and both layers start at time 0, so noise and buzz pulse
    // in step. Changing one rate or start alone would make them drift apart.
    buzz.tremoloHz = 35.0f;
    buzz.tremoloDepth = 0.7f;
    buzz.envelope = {0.005f, 0.25f, 0.0f, 0.2f};
    Synth::AddTone(buffer, 0.0f, buzz);
    // Ends at 0.1 + 0.5 = 0.6 s, together with the zap.
    Boom(buffer, 0.1f, 0.5f, 0.8f, 172);
    return buffer;
}

SynthBuffer RaceSounds::Drifting() {
    SynthBuffer buffer;
    const float crossfade = 0.15f;
    // Rendered longer than the loop, because the extra 0.15 s is what FoldIntoLoop gets to blend
    // across the seam.
    const float length = kDriftLoopSeconds + crossfade;
    NoiseSpec squeal;
    squeal.seconds = length;
    squeal.hz = 1300.0f;
    squeal.resonance = 2.5f;
    squeal.gain = 1.0f;
    squeal.seed = 181;
    // Wobbles have to complete whole cycles within the loop, or the seam is heard as a jump. Over
    // 1.2 s this one makes 2.5 * 1.2 = 3 cycles and the tone's vibrato 5 * 1.2 = 6. A loop of 1.3
    // s would give 3.25 and 6.5, so retune both rates if kDriftLoopSeconds changes.
    squeal.tremoloHz = 2.5f;
    squeal.tremoloDepth = 0.3f;
    squeal.envelope = {0.001f, 1.0f, 1.0f, 0.001f};
    Synth::AddNoise(buffer, 0.0f, squeal);
    ToneSpec tone;
    tone.hz = 1100.0f;
    tone.seconds = length;
    tone.gain = 0.12f;
    tone.vibratoHz = 5.0f;
    tone.vibratoCents = 30.0f;
    tone.envelope = {0.001f, 1.0f, 1.0f, 0.001f};
    Synth::AddTone(buffer, 0.0f, tone);
    // Comes after both layers are added, so that they are folded at the same seam.
    buffer.FoldIntoLoop(kDriftLoopSeconds, crossfade);
    return buffer;
}

SynthBuffer RaceSounds::Stun() {
    SynthBuffer buffer;
    // Little birds circling a dizzy head.
    for (int i = 0; i < 6; ++i) {
        ToneSpec chirp;
        // Alternates between two pitches, and each chirp then rises by a quarter: 2500 to 3125 Hz,
        // 2900 to 3625 Hz.
        chirp.hz = i % 2 == 0 ? 2500.0f : 2900.0f;
        chirp.endHz = chirp.hz * 1.25f;
        chirp.seconds = 0.07f;
        chirp.gain = 0.35f;
        chirp.envelope = {0.005f, 0.04f, 0.0f, 0.025f};
        Synth::AddTone(buffer, 0.16f * static_cast<float>(i), chirp);
    }
    ToneSpec wobble;
    wobble.wave = Waveform::Triangle;
    wobble.hz = 420.0f;
    wobble.endHz = 330.0f;
    // Sets the length of the sound, since the last chirp ends at 0.8 + 0.07 = 0.87 s.
    wobble.seconds = 1.0f;
    wobble.gain = 0.35f;
    wobble.vibratoHz = 4.0f;
    wobble.vibratoCents = 100.0f;
    wobble.envelope = {0.05f, 0.8f, 0.5f, 0.3f};
    Synth::AddTone(buffer, 0.0f, wobble);
    return buffer;
}

SynthBuffer RaceSounds::LastLap() {
    SynthBuffer buffer;
    Synth::AddBell(buffer, 0.0f, Note("A5"), 0.5f, 0.7f);
    Synth::AddBell(buffer, 0.25f, Note("A5"), 0.5f, 0.7f);
    // The first two bells repeat one note and this one answers a fourth higher. It is also louder
    // and longer, ending at 1.4 s.
    Synth::AddBell(buffer, 0.5f, Note("D6"), 0.9f, 0.8f);
    return buffer;
}
