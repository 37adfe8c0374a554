/*
 * Two looping themes are written out as data, a melody string and eight chords each, and rendered
 * into one buffer. ParseMelody turns the text into events timed in beats; each theme converts
 * these to seconds, then adds bass, chords and drums bar by bar. Notes pass through PlayNote or
 * PlayDrum into a NoteCache that lives for a single theme, which renders a sound on first use and
 * mixes it in at each start. Folding the finished buffer to the loop's length comes last.
 */
#include "audio/synth/MusicComposer.h"

#include "audio/synth/Instruments.h"
#include "audio/synth/Pitch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Start and length are both in beats, so tempo is applied only when a theme plays the event.
struct NoteEvent {
    float beat;
    float beats;
    float hz;
};

// "beat:length:note" entries separated by spaces, e.g. "0:0.5:E5 0.5:0.5:G5".
std::vector<NoteEvent> ParseMelody(std::string_view text) {
    std::vector<NoteEvent> notes;
    std::istringstream stream{std::string(text)};
    std::string entry;
    while (stream >> entry) {
        const size_t first = entry.find(':');
        const size_t second = entry.find(':', first + 1);
        // With no colon at all, first is npos, first + 1 wraps to 0 and the second search fails
        // too. Such entries are skipped, but a number that std::stof cannot read throws.
        if (first == std::string::npos || second == std::string::npos) {
            continue;
        }
        // In "0.5:0.5:G5" the colons are at 3 and 7, so the pieces are characters 0 to 2, the
        // three from 4, and everything from 8.
        notes.push_back({std::stof(entry.substr(0, first)), std::stof(entry.substr(first + 1, second - first - 1)),
                         Pitch::Hz(static_cast<float>(Pitch::Note(entry.substr(second + 1))))});
    }
    return notes;
}

struct Chord {
    // Bass root, then the three chord tones.
    std::array<const char*, 4> notes;
};

// Loops repeat the same notes and drum hits many times over: each distinct one is rendered once
// and mixed in wherever it sounds, which keeps the bank's start-up time low.
class NoteCache {
public:
    void Play(SynthBuffer& track, float startSeconds, int instrument, float hz, float seconds, float gain,
              const std::function<void(SynthBuffer&)>& render) {
        // The render function is not part of the key, so calls with equal keys must describe the
        // same sound. Floats are matched exactly, which works because repeated notes get their
        // values from the same arithmetic.
        const auto key = std::make_tuple(instrument, hz, seconds, gain);
        auto found = notes_.find(key);
        if (found == notes_.end()) {
            SynthBuffer note;
            // The sound is rendered at the start of a buffer of its own. The start time is applied
            // only by Mix, so one copy can serve many positions.
            render(note);
            found = notes_.emplace(key, std::move(note)).first;
        }
        track.Mix(found->second, startSeconds);
    }

private:
    std::map<std::tuple<int, float, float, float>, SynthBuffer> notes_;
};

// Order matters: the first five values index kRenders in PlayNote, and the drums must stay after
// them.
enum Instrument { kMarimba, kPluck, kBass, kLead, kPad, kKick, kSnare, kHiHat, kShaker };

void PlayNote(NoteCache& cache, SynthBuffer& track, Instrument instrument, float startSeconds, float hz, float seconds,
              float gain) {
    using Render = void (*)(SynthBuffer&, float, float, float, float);
    static constexpr Render kRenders[] = {Instruments::Marimba, Instruments::Pluck, Instruments::Bass,
                                          Instruments::Lead, Instruments::Pad};
    // Only kMarimba to kPad are valid here; a drum value would read past the end of the table.
    const Render render = kRenders[instrument];
    cache.Play(track, startSeconds, instrument, hz, seconds, gain,
               [&](SynthBuffer& note) { render(note, 0.0f, hz, seconds, gain); });
}

// Drum hits differ by the seed of their noise; a few variations are enough to keep them lively.
void PlayDrum(NoteCache& cache, SynthBuffer& track, Instrument drum, float startSeconds, float gain, uint32_t variation) {
    // Drums have no pitch or length to pass, so the variation takes the frequency's place in the
    // key and the length is zero. The instrument number keeps these keys apart from those of
    // notes.
    cache.Play(track, startSeconds, drum, static_cast<float>(variation), 0.0f, gain, [&](SynthBuffer& hit) {
        // Drum values lie within three of each other and variations are seven apart, so two drums
        // never share a seed: snare variation 1 gives 1013, shaker variation 1 gives 1015. The
        // kick ignores it.
        const uint32_t seed = 1000 + variation * 7 + static_cast<uint32_t>(drum);
        switch (drum) {
        case kKick:
            Instruments::Kick(hit, 0.0f, gain);
            break;
        case kSnare:
            Instruments::Snare(hit, 0.0f, gain, seed);
            break;
        case kHiHat:
            Instruments::HiHat(hit, 0.0f, gain, seed);
            break;
        default:
            Instruments::Shaker(hit, 0.0f, gain, seed);
            break;
        }
    });
}

float Hz(const char* name) { return Pitch::Hz(static_cast<float>(Pitch::Note(name))); }

// One chord per bar; the bass root is the first note.
constexpr std::array<Chord, 8> kMenuChords{{
    {{"C3", "C4", "E4", "G4"}},
    {{"A2", "A3", "C4", "E4"}},
    {{"F2", "A3", "C4", "F4"}},
    {{"G2", "B3", "D4", "G4"}},
    {{"C3", "C4", "E4", "G4"}},
    {{"E2", "B3", "E4", "G4"}},
    {{"F2", "A3", "C4", "F4"}},
    {{"G2", "B3", "D4", "G4"}},
}};

// Each row is one bar of four beats. The literals are joined into one string, so the space closing
// a row is needed: without it "3:1:G5" and "4:1:A5" would become a single entry.
constexpr std::string_view kMenuMelody =
    "0:0.5:E5 0.5:0.5:G5 1:1:C6 2:0.5:G5 2.5:0.5:E5 3:1:G5 "
    "4:1:A5 5:0.5:C6 5.5:0.5:A5 6:1.5:E5 "
    "8:0.5:F5 8.5:0.5:A5 9:1:C6 10:0.5:A5 10.5:0.5:F5 11:1:A5 "
    "12:1:G5 13:0.5:B5 13.5:0.5:D6 14:1.5:B5 "
    "16:0.5:E5 16.5:0.5:G5 17:1:C6 18:1:E6 19:1:D6 "
    "20:1:B5 21:0.5:G5 21.5:0.5:E5 22:1.5:G5 "
    "24:0.5:A5 24.5:0.5:C6 25:1:F6 26:0.5:E6 26.5:0.5:D6 27:1:C6 "
    "28:1:D6 29:1:B5 30:1.5:G5";

// G, E minor, C and D, played twice to fill eight bars.
constexpr std::array<Chord, 8> kRaceChords{{
    {{"G2", "B3", "D4", "G4"}},
    {{"E2", "B3", "E4", "G4"}},
    {{"C3", "C4", "E4", "G4"}},
    {{"D3", "A3", "D4", "F#4"}},
    {{"G2", "B3", "D4", "G4"}},
    {{"E2", "B3", "E4", "G4"}},
    {{"C3", "C4", "E4", "G4"}},
    {{"D3", "A3", "D4", "F#4"}},
}};

constexpr std::string_view kRaceMelody =
    "0:0.5:G5 0.5:0.5:B5 1:0.5:D6 1.5:0.5:B5 2:0.5:G5 2.5:0.5:B5 3:1:D6 "
    "4:0.5:E6 4.5:0.5:D6 5:0.5:B5 5.5:0.5:G5 6:1:E5 7:1:G5 "
    "8:0.5:C6 8.5:0.5:B5 9:0.5:C6 9.5:0.5:E6 10:1:D6 11:1:C6 "
    "12:0.5:A5 12.5:0.5:B5 13:0.5:C6 13.5:0.5:D6 14:1:D6 15:1:A5 "
    "16:0.5:B5 16.5:0.5:D6 17:1:G6 18:0.5:F#6 18.5:0.5:E6 19:1:D6 "
    "20:1:E6 21:0.5:B5 21.5:0.5:G5 22:1:B5 23:1:E6 "
    "24:0.5:E6 24.5:0.5:D6 25:0.5:C6 25.5:0.5:B5 26:0.5:A5 26.5:0.5:B5 27:1:C6 "
    "28:0.5:D6 28.5:0.5:C6 29:0.5:B5 29.5:0.5:A5 30:1:F#5 31:1:A5";
}  // namespace

// Both themes write eight bars of four beats, so kBeatsPerLoop has to stay in step with those 32
// beats. At 120 beats per minute each beat would add half a second.
float MusicComposer::LoopSeconds(float beatsPerMinute) { return kBeatsPerLoop * 60.0f / beatsPerMinute; }

SynthBuffer MusicComposer::MenuTheme() {
    const float beat = 60.0f / kMenuBeatsPerMinute;
    NoteCache cache;
    SynthBuffer buffer;
    for (const NoteEvent& note : ParseMelody(kMenuMelody)) {
        // The extra quarter second lets each mallet note ring on into the next.
        PlayNote(cache, buffer, kMarimba, note.beat * beat, note.hz, note.beats * beat + 0.25f, 0.5f);
    }
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = kMenuChords[static_cast<size_t>(bar)];
        const float barStart = static_cast<float>(bar * 4) * beat;
        // Oom-pah: the root on beats one and three, the fifth (an octave up) on two and four.
        const float root = Hz(chord.notes[0]);
        for (int b = 0; b < 4; ++b) {
            // One and a half times the root's frequency is a fifth above it: 110 Hz gives 165 Hz.
            const float hz = b % 2 == 0 ? root : root * 1.5f;
            PlayNote(cache, buffer, kBass, barStart + static_cast<float>(b) * beat, hz, beat * 0.9f, 0.55f);
        }
        // Chord plucks on the off-beats give the bounce.
        for (int b = 0; b < 4; ++b) {
            // Starts at 1 because entry 0 is the bass root, which the loop above has already
            // played.
            for (size_t n = 1; n < 4; ++n) {
                PlayNote(cache, buffer, kPluck, barStart + (static_cast<float>(b) + 0.5f) * beat, Hz(chord.notes[n]),
                         beat * 0.45f, 0.16f);
            }
        }
        for (int b = 0; b < 4; ++b) {
            const float at = barStart + static_cast<float>(b) * beat;
            // Adding the bar shifts the cycle of three: bar 0 uses 0, 1, 2, 0 and bar 1 uses 1, 2,
            // 0, 1, so neighbouring bars differ.
            const auto variation = static_cast<uint32_t>((bar + b) % 3);
            if (b % 2 == 0) {
                PlayDrum(cache, buffer, kKick, at, 0.6f, 0);
            } else {
                PlayDrum(cache, buffer, kSnare, at, 0.22f, variation);
            }
            PlayDrum(cache, buffer, kShaker, at, 0.06f, variation);
            // Off-beat hits take variations 3 to 5, so they never reuse an on-beat noise.
            PlayDrum(cache, buffer, kShaker, at + 0.5f * beat, 0.09f, variation + 3);
        }
    }
    // The fold needs the complete mix, so anything added must go before it, and its tempo must be
    // the one used for beat above.
    buffer.FoldIntoLoop(LoopSeconds(kMenuBeatsPerMinute), 0.0f);
    return buffer;
}

SynthBuffer MusicComposer::RaceTheme() {
    const float beat = 60.0f / kRaceBeatsPerMinute;
    NoteCache cache;
    SynthBuffer buffer;
    for (const NoteEvent& note : ParseMelody(kRaceMelody)) {
        // Notes stop at 92% of their written length, which separates repeated pitches, where the
        // menu melody lets them overlap.
        PlayNote(cache, buffer, kLead, note.beat * beat, note.hz, note.beats * beat * 0.92f, 0.28f);
    }
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = kRaceChords[static_cast<size_t>(bar)];
        const float barStart = static_cast<float>(bar * 4) * beat;
        const float root = Hz(chord.notes[0]);
        // Driving eighth notes, jumping between the root and its octave.
        for (int e = 0; e < 8; ++e) {
            const float hz = e % 2 == 0 ? root : root * 2.0f;
            PlayNote(cache, buffer, kBass, barStart + static_cast<float>(e) * 0.5f * beat, hz, beat * 0.45f, 0.5f);
        }
        for (size_t n = 1; n < 4; ++n) {
            PlayNote(cache, buffer, kPad, barStart, Hz(chord.notes[n]), beat * 4.0f, 0.07f);
        }
        for (int b = 0; b < 4; ++b) {
            // Only the chord's top tone is plucked, an octave up, which keeps it above the
            // sustained pads.
            PlayNote(cache, buffer, kPluck, barStart + (static_cast<float>(b) + 0.5f) * beat, Hz(chord.notes[3]) * 2.0f,
                     beat * 0.3f, 0.08f);
        }
        for (int b = 0; b < 4; ++b) {
            const float at = barStart + static_cast<float>(b) * beat;
            const auto variation = static_cast<uint32_t>((bar + b) % 3);
            // The kick falls on all four beats and keeps variation 0, so its 32 hits share one
            // rendering. The snare joins on beats two and four.
            PlayDrum(cache, buffer, kKick, at, 0.65f, 0);
            if (b % 2 == 1) {
                PlayDrum(cache, buffer, kSnare, at, 0.28f, variation);
            }
            PlayDrum(cache, buffer, kHiHat, at, 0.05f, variation);
            PlayDrum(cache, buffer, kHiHat, at + 0.5f * beat, 0.08f, variation + 3);
        }
    }
    buffer.FoldIntoLoop(LoopSeconds(kRaceBeatsPerMinute), 0.0f);
    return buffer;
}
