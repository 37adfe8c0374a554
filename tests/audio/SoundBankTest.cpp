// The sound bank: every sound the game asks for is there, the chime rises, the heroes of the
// character table have their voices, and every clip is gentle on a child's ears.
#include "audio/AudioManger.h"
#include "audio/SoundBank.h"
#include "audio/synth/StateVariableFilter.h"
#include "audio/synth/SynthBuffer.h"
#include "data/ModelData.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using Sound = AudioManger::SoundName;

namespace {

// Built on the first call and then shared by the tests of this process, keyed by id for lookup. If
// an id came twice, emplace would keep the first item.
const std::map<std::string, engine::AudioItem>& Bank() {
    static const std::map<std::string, engine::AudioItem> bank = [] {
        std::map<std::string, engine::AudioItem> items;
        for (const engine::AudioItem& item : SoundBank::Items()) {
            items.emplace(item.id, item);
        }
        return items;
    }();
    return bank;
}

SynthBuffer Samples(const engine::AudioItem& item) {
    SynthBuffer buffer;
    // Has to come before the loop, which writes by index and needs the buffer at its full length.
    buffer.Reserve(static_cast<int>(item.clip->frameCount()));
    for (size_t i = 0; i < item.clip->frameCount(); ++i) {
        // Brings whole-number samples to the scale the peak and loudness limits use: 32767 becomes
        // 1.0 and -16384 about -0.5.
        buffer.samples()[i] = static_cast<float>(item.clip->samples()[i]) / 32767.0f;
    }
    return buffer;
}

// The share of a clip's energy above about 5 kHz: hiss and sting live there.
float HighShare(const SynthBuffer& buffer) {
    // A new filter for each clip, so nothing left over from the previous one counts towards this
    // one's share.
    StateVariableFilter highPass(FilterMode::HighPass, SynthBuffer::kSampleRate);
    highPass.SetCutoff(5000.0f);
    // Doubles, because a clip adds up a great many tiny squares and a float total would lose the
    // small ones.
    double high = 0.0;
    double all = 0.0;
    for (float s : buffer.samples()) {
        const float h = highPass.Process(s);
        high += h * h;
        all += s * s;
    }
    // The share is filtered energy over total energy: 3 out of 100 gives 0.03. A silent clip has
    // no energy to divide by and counts as 0.
    return all > 0.0 ? static_cast<float>(high / all) : 0.0f;
}

TEST(SoundBank, HoldsEverySoundTheGameRequests) {
    // The sounds the game asks for by value; the small coin (Get) asks for the chime steps instead.
    const Sound requested[] = {
        Sound::ButtonClick,   Sound::CloseBtClick, Sound::VorlaxKuizeng,  Sound::VorlaxXiongdi, Sound::VorlaxDeath,
        Sound::UpgredeUi,     Sound::UpgredeMidLevel, Sound::UpgredeMaxLevel, Sound::CashMachine, Sound::CoinCollision,
        Sound::Lose,          Sound::Star,         Sound::WinCheer,       Sound::Win,           Sound::GetCoin,
        Sound::GetScore,      Sound::Bang,         Sound::Shield,         Sound::ShieldBroken,  Sound::CompleteLevel,
        Sound::CountDown,     Sound::StartGo,      Sound::Bomb,           Sound::Fuelout,       Sound::Shooting,
        Sound::MissileExplode, Sound::SpeedUp,     Sound::CuttleFish,     Sound::FireBall,      Sound::Mushroom,
        Sound::BananaSlip,    Sound::ShellShoot,   Sound::ShellHit,       Sound::ShapeShift,    Sound::CarCrash,
        Sound::CarCrashFly,   Sound::Lighting,     Sound::Drifting,       Sound::Stun,          Sound::LastLap,
        Sound::CommonGift,
    };
    for (Sound sound : requested) {
        const std::string id(AudioManger::NameOf(sound));
        // Ends the test when an id is missing, because the at() calls below would throw on it.
        ASSERT_TRUE(Bank().contains(id)) << id;
        EXPECT_EQ(Bank().at(id).category, "Sound") << id;
        // Drifting is the one sound in this list that has to loop; the others must end by
        // themselves.
        EXPECT_EQ(Bank().at(id).loop, sound == Sound::Drifting) << id;
    }
    // The heroes' voices, show-off voices and change sounds, values 2 to 11 and 55 to 59.
    for (int value : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 55, 56, 57, 58, 59}) {
        EXPECT_TRUE(Bank().contains(std::string(AudioManger::NameOf(static_cast<Sound>(value))))) << value;
    }
    // Steps 0 to 14 make fifteen chimes. The step number goes through ChimeId, so the test follows
    // the ids the bank itself uses.
    for (int step = 0; step <= 14; ++step) {
        EXPECT_TRUE(Bank().contains(SoundBank::ChimeId(step))) << step;
    }
    for (const char* music : {"UIBackground", "GameBackground"}) {
        ASSERT_TRUE(Bank().contains(music)) << music;
        EXPECT_EQ(Bank().at(music).category, "Music");
        EXPECT_TRUE(Bank().at(music).loop);
    }
}

TEST(SoundBank, CoversTheCharacterTablesSoundColumns) {
    engine::Resources::SetRoot(RACER_ASSETS_DIR);
    ModelData& models = ModelData::Instance();
    // An empty table would let the loop below pass without checking a single character.
    ASSERT_FALSE(models.GetRowIds().empty());
    for (const std::string& row : models.GetRowIds()) {
        // Row ids are text while the lookups take numbers. A row id that does not begin with a
        // number would make stoi throw and fail the test.
        const int id = std::stoi(row);
        for (const std::string& name : {models.GetVorlaxSound(id), models.GetChangeSound(id)}) {
            // A table sound needs both: a name the manager can parse, or the request to play it is
            // refused, and a clip in the bank under that same name.
            EXPECT_TRUE(AudioManger::ParseSoundName(name).has_value()) << "row " << row << ": " << name;
            EXPECT_TRUE(Bank().contains(name)) << "row " << row << ": " << name;
        }
        // The show-off voice has no column of its own. Its id is the voice's name with "Show"
        // added, so VorlaxCassar calls for VorlaxCassarShow.
        EXPECT_TRUE(Bank().contains(models.GetVorlaxSound(id) + "Show")) << "row " << row;
    }
}

TEST(SoundBank, TheCoinChimeRisesStepByStep) {
    float previous = 0.0f;
    for (int step = 0; step <= 14; ++step) {
        const SynthBuffer chime = Samples(Bank().at(SoundBank::ChimeId(step)));
        // The bell's fundamental dominates, so zero crossings count its pitch.
        int crossings = 0;
        const int window = SynthBuffer::ToSamples(0.1f);
        for (int i = 1; i < window; ++i) {
            // Adds one whenever two neighbouring samples lie on different sides of zero; a sample
            // of exactly zero counts as not negative.
            crossings += (chime.samples()[static_cast<size_t>(i - 1)] < 0.0f) != (chime.samples()[static_cast<size_t>(i)] < 0.0f);
        }
        // A wave crosses zero twice in each cycle, hence the division by 2, and dividing by the
        // 0.1 s window turns cycles into hertz. 418 crossings give 209 cycles and so 2090 Hz. One
        // crossing more or less moves the result by 5 Hz.
        const float hz = static_cast<float>(crossings) / 2.0f / 0.1f;
        // Asks for a rise of more than 4 percent, a little less than a semitone (about 6 percent),
        // which leaves room for the counting error. For the first step previous is 0, so it just
        // has to be above zero.
        EXPECT_GT(hz, previous * 1.04f) << "step " << step;
        previous = hz;
    }
    // previous now holds the top step, which must lie between 2033 and 2153 Hz.
    EXPECT_NEAR(previous, 2093.0f, 60.0f);
}

TEST(SoundBank, EveryClipIsGentleAndLevelled) {
    for (const auto& [id, item] : Bank()) {
        const SynthBuffer clip = Samples(item);
        // Stops at an empty clip, since front() and back() below need at least one sample.
        ASSERT_GT(clip.size(), 0) << id;
        // The small allowance covers rounding to whole sample values, where one unit is about
        // 0.00003.
        EXPECT_LE(clip.Peak(), SoundBank::kMaxPeak + 1e-3f) << id;
        EXPECT_LT(HighShare(clip), 0.05f) << id;
        const float loudness = clip.Loudness();
        if (item.category == "Music") {
            EXPECT_NEAR(loudness, SoundBank::kMusicLoudness, 0.01f) << id;
        } else {
            // One range serves the looping and the one-shot effects: from a tenth under the loop
            // level up to a twentieth over the effect level.
            EXPECT_GE(loudness, SoundBank::kLoopLoudness * 0.9f) << id;
            EXPECT_LE(loudness, SoundBank::kEffectLoudness * 1.05f) << id;
        }
        // Loops are left out because they need not begin or end at silence; how their ends meet is
        // checked in LoopsJoinWithoutAClick.
        if (!item.loop) {
            // A sound that starts or stops away from silence clicks.
            EXPECT_LT(std::fabs(clip.samples().front()), 0.01f) << id;
            EXPECT_LT(std::fabs(clip.samples().back()), 0.01f) << id;
        }
    }
}

TEST(SoundBank, LoopsJoinWithoutAClick) {
    for (const auto& [id, item] : Bank()) {
        if (!item.loop) {
            continue;
        }
        const SynthBuffer clip = Samples(item);
        const auto& s = clip.samples();
        double steps = 0.0;
        for (size_t i = 1; i < s.size(); ++i) {
            steps += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        }
        // The root mean square of the steps between neighbours; n samples have n - 1 such steps.
        // Going from the last sample back to the first is one more step, and it may be up to four
        // times the typical size: with a typical step of 0.01, a jump of 0.03 passes and one of
        // 0.05 fails.
        const float typicalStep = static_cast<float>(std::sqrt(steps / static_cast<double>(s.size() - 1)));
        EXPECT_LT(std::fabs(s.front() - s.back()), 4.0f * typicalStep) << id;
    }
}

TEST(SoundBank, LoadsIntoTheToolkitOnce) {
    engine::AudioSystem audio(engine::AudioMode::Headless);
    EXPECT_FALSE(SoundBank::IsLoadedInto(audio));
    SoundBank::LoadInto(audio);
    EXPECT_TRUE(SoundBank::IsLoadedInto(audio));
    EXPECT_EQ(audio.itemCount(), SoundBank::Items().size());
    // Compares addresses: a second call has to hand back the same list, not build an equal one.
    EXPECT_EQ(&SoundBank::Items(), &SoundBank::Items());
}

}  // namespace
