// The game's sound bank: every sound the game asks for, the fifteen steps "Get0" .. "Get14" of
// the coin chime, the heroes' voices and robot-change sounds, and the two music loops, all made
// by the project's own synthesiser when the bank is first needed. Loudness is levelled per kind
// of sound (clicks soft, events clear, music under the events), so nothing startles a child.
#pragma once

#include "engine/audio/AudioItem.h"

#include <string>
#include <vector>

namespace engine {
class AudioSystem;
}

class SoundBank {
public:
    // Levelled loudness (RMS of the loudest 50 ms) of each kind of sound.
    static constexpr float kClickLoudness = 0.09f;
    static constexpr float kEffectLoudness = 0.15f;
    static constexpr float kChimeLoudness = 0.12f;
    static constexpr float kMusicLoudness = 0.10f;
    static constexpr float kLoopLoudness = 0.07f;
    // Every sound passes a gentle low-pass at this frequency, so nothing hisses or stings.
    static constexpr float kSoftenHz = 7000.0f;
    // Headroom left for several sounds at once.
    static constexpr float kMaxPeak = 0.7f;

    // Makes every clip of the bank anew.
    static std::vector<engine::AudioItem> Generate();
    // The bank, made on first use and kept for the whole run.
    static const std::vector<engine::AudioItem>& Items();

    static void LoadInto(engine::AudioSystem& audio);
    static bool IsLoadedInto(const engine::AudioSystem& audio);

    // "Get" followed by the step in decimal.
    static std::string ChimeId(int step);
};
