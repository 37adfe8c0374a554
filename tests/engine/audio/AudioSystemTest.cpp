// The audio toolkit: copies by id and category, one music track, volumes, and what "playing" means
// in the headless mode (frame time, never the wall clock) and through a (dummy) sound device.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Makes a quiet square wave that repeats every 50 samples, 441 times a second at this rate. The
// clip's length comes from the sample count, cut to a whole number: 0.25 s gives 5512 samples.
std::shared_ptr<const AudioClip> Tone(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 22050.0f), 0.0f);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = (i % 50 < 25) ? 0.2f : -0.2f;
    }
    return AudioClip::FromFloats(samples, 22050);
}

// Each item is an id, a category, a clip and whether it loops by default. The tests lean on these
// lengths and flags, so changing one shifts their frame counts.
void AddTestItems(AudioSystem& audio) {
    audio.AddItem({"Quarter", "Sound", Tone(0.25f), false});
    audio.AddItem({"Other", "Sound", Tone(0.25f), false});
    audio.AddItem({"Hum", "Sound", Tone(0.5f), true});
    audio.AddItem({"MenuTune", "Music", Tone(1.0f), true});
    audio.AddItem({"RaceTune", "Music", Tone(1.0f), true});
}

// Drives the audio system through an engine the way a game loop would, so time passes only when a
// test ticks.
class HeadlessAudio : public ::testing::Test {
protected:
    HeadlessAudio() {
        AddTestItems(audio);
        engine.AddSystem(audio);
    }

    // Frames of 0.1 s, so the numbers below read as tenths.
    void RunTenths(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(0.1f);
        }
    }

    // Declared before the engine, so it is built first and destroyed last: the engine has been
    // given this system and must not outlive it.
    AudioSystem audio{AudioMode::Headless};
    Engine engine;
};

TEST_F(HeadlessAudio, CopiesEndWhenTheirClipWouldOnFrameTimeAndLoopsDoNot) {
    const int quarter = audio.Play("Quarter");
    audio.Play("Quarter");
    audio.Play("Hum");
    // Play returns a handle for the one copy it started; 0 is kept for failure.
    EXPECT_NE(quarter, 0);
    EXPECT_EQ(audio.PlayingCount("Quarter"), 2);
    // 0.2 s is short of the 0.25 s clip; the third tenth passes its end. Both copies started
    // together, so they end together.
    RunTenths(2);
    EXPECT_EQ(audio.PlayingCount("Quarter"), 2);
    EXPECT_TRUE(audio.IsPlaying(quarter));
    RunTenths(1);
    EXPECT_EQ(audio.PlayingCount("Quarter"), 0);
    EXPECT_FALSE(audio.IsPlaying(quarter));
    // 3 s is six passes of the 0.5 s clip, so a copy that failed to loop would be long gone.
    RunTenths(30);
    EXPECT_EQ(audio.PlayingCount("Hum"), 1);
    // A looping copy can still be told to play once.
    audio.Play("Hum", 1.0f, false);
    RunTenths(5);
    // The one-shot copy ended after 0.5 s, leaving just the looping one.
    EXPECT_EQ(audio.PlayingCount("Hum"), 1);
}

TEST_F(HeadlessAudio, APausedCopyKeepsItsPlaceUntilResumed) {
    audio.Play("Quarter");
    RunTenths(2);
    audio.Pause("Quarter");
    // 0.05 s of the clip is left, far less than these 2 s, so the copy survives only if its clock
    // stands still. One more tenth after resuming ends it.
    RunTenths(20);
    EXPECT_EQ(audio.PlayingCount("Quarter"), 1);
    EXPECT_TRUE(audio.PlayingVoices().front().paused);
    audio.Resume("Quarter");
    RunTenths(1);
    EXPECT_EQ(audio.PlayingCount("Quarter"), 0);
}

TEST_F(HeadlessAudio, StopAndPauseActOnTheIdOrTheCategoryNamed) {
    audio.Play("Quarter");
    audio.Play("Other");
    audio.PlayMusic("MenuTune");
    audio.Stop("Quarter");
    EXPECT_EQ(audio.PlayingCount("Quarter"), 0);
    EXPECT_EQ(audio.PlayingCount("Other"), 1);

    audio.PauseCategory("Sound");
    // Copies started after a category was paused play normally.
    audio.Play("Quarter");
    for (const AudioVoice& voice : audio.PlayingVoices()) {
        // Only Other was playing in the Sound category when it was paused. The music belongs to
        // another category and the new Quarter started later, so both must run.
        EXPECT_EQ(voice.paused, voice.id == "Other") << voice.id;
    }
    audio.ResumeCategory("Sound");
    audio.PauseAll();
    for (const AudioVoice& voice : audio.PlayingVoices()) {
        EXPECT_TRUE(voice.paused) << voice.id;
    }
    audio.ResumeAll();
    audio.StopCategory("Sound");
    EXPECT_EQ(audio.PlayingVoices().size(), 1u);
    EXPECT_EQ(audio.PlayingCount("MenuTune"), 1);
    audio.StopAll();
    EXPECT_TRUE(audio.PlayingVoices().empty());
}

TEST_F(HeadlessAudio, OneMusicTrackAtATime) {
    audio.PlayMusic("MenuTune");
    audio.PlayMusic("RaceTune");
    // An ASSERT rather than an EXPECT, because the next line reads the optional and needs it to
    // hold a voice.
    ASSERT_TRUE(audio.MusicVoice().has_value());
    EXPECT_EQ(audio.MusicVoice()->id, "RaceTune");
    EXPECT_EQ(audio.PlayingCount("MenuTune"), 0);
    audio.PauseMusic();
    EXPECT_TRUE(audio.MusicVoice()->paused);
    audio.ResumeMusic();
    EXPECT_FALSE(audio.MusicVoice()->paused);
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicVoice().has_value());
}

TEST_F(HeadlessAudio, CategoryVolumesApplyAtOnceToWhatIsPlaying) {
    audio.Play("Quarter", 0.5f);
    audio.PlayMusic("MenuTune");
    audio.SetCategoryVolume("Sound", 0.4f);
    // A copy's loudness is its own volume times its category's: 0.5 x 0.4 = 0.2. The music, in a
    // different category, stays at 1.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(audio.PlayingVoices().front()), 0.2f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(*audio.MusicVoice()), 1.0f);
    // Category volumes are held between 0 and 1, so 7 becomes 1 and -1 becomes silence.
    audio.SetCategoryVolume("Music", 7.0f);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Music"), 1.0f);
    audio.SetCategoryVolume("Music", -1.0f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(*audio.MusicVoice()), 0.0f);
}

TEST_F(HeadlessAudio, UnknownIdsAndCategoriesLogOneLineAndChangeNothing) {
    LogCapture capture;
    EXPECT_EQ(audio.Play("NoSuchSound"), 0);
    EXPECT_EQ(audio.PlayMusic("NoSuchTune"), 0);
    audio.SetCategoryVolume("Voices", 0.5f);
    EXPECT_TRUE(audio.PlayingVoices().empty());
    // Three refused calls, one line each.
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_TRUE(capture.Contains("'NoSuchSound'"));
    EXPECT_TRUE(capture.Contains("'Voices'"));
}

TEST_F(HeadlessAudio, SoundsAreHeldToTheDevicesChannelCount) {
    LogCapture capture;
    int started = 0;
    // No frame runs inside the loop, so no copy ends and frees a channel. One channel is held back
    // for music, which leaves kChannelCount - 1 for sounds.
    for (int i = 0; i < MixerDevice::kChannelCount + 5; ++i) {
        started += audio.Play("Quarter") != 0 ? 1 : 0;
    }
    EXPECT_EQ(started, MixerDevice::kChannelCount - 1);
    // The music has a channel of its own.
    EXPECT_NE(audio.PlayMusic("MenuTune"), 0);
    EXPECT_TRUE(capture.Contains("every sound channel is busy"));
}

TEST_F(HeadlessAudio, NeverOpensASoundDevice) {
    audio.Play("Quarter");
    audio.PlayMusic("MenuTune");
    RunTenths(3);
    EXPECT_EQ(audio.mode(), AudioMode::Headless);
    // Asks SDL itself, so a device opened by any route in the audio code would show up.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// The device tests run on SDL's dummy driver, which plays in real time without a sound card.
class DeviceAudio : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the driver is chosen before a device opens. The
    // final 0 keeps a value already set in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(DeviceAudio, PlaysStopsAndSetsLoudnessOnTheMixersChannels) {
    AudioSystem audio(AudioMode::Device);
    // What follows reads mixer channels directly, so the test stops here if no device is in use.
    ASSERT_EQ(audio.mode(), AudioMode::Device);
    EXPECT_EQ(audio.driverName(), "dummy");
    AddTestItems(audio);

    audio.PlayMusic("MenuTune");
    audio.Play("Hum", 0.5f);
    ASSERT_TRUE(audio.MusicVoice().has_value());
    EXPECT_EQ(audio.MusicVoice()->channel, MixerDevice::kMusicChannel);
    EXPECT_EQ(audio.PlayingCount("Hum"), 1);
    // Voices are listed in the order they started, so the last one is Hum.
    const int humChannel = audio.PlayingVoices().back().channel;
    EXPECT_NE(humChannel, MixerDevice::kMusicChannel);

    audio.SetCategoryVolume("Music", 0.4f);
    audio.SetCategoryVolume("Sound", 0.5f);
    // A volume of -1 asks the mixer without changing anything. Its scale ends at 128: 0.4 x 128 is
    // 51.2, cut to 51, and Hum's 0.5 x 0.5 x 128 is 32.
    EXPECT_EQ(Mix_Volume(MixerDevice::kMusicChannel, -1), 51);
    EXPECT_EQ(Mix_Volume(humChannel, -1), 32);

    audio.PauseMusic();
    EXPECT_EQ(Mix_Paused(MixerDevice::kMusicChannel), 1);
    audio.ResumeMusic();
    EXPECT_EQ(Mix_Paused(MixerDevice::kMusicChannel), 0);
    audio.StopAll();
    EXPECT_EQ(audio.PlayingCount("Hum"), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(DeviceAudio, ACopyEndsWhenTheDeviceHasPlayedIt) {
    AudioSystem audio(AudioMode::Device);
    ASSERT_EQ(audio.mode(), AudioMode::Device);
    audio.AddItem({"Blip", "Sound", Tone(0.05f), false});
    audio.Play("Blip");
    EXPECT_EQ(audio.PlayingCount("Blip"), 1);
    // The device plays in real time on its own, so the test polls; the 5 s limit turns a copy that
    // never ends into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.PlayingCount("Blip") > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(audio.PlayingCount("Blip"), 0);
    // The count reached 0 with no frame run; the voice list is checked only after a frame has been
    // handled.
    audio.LateFrame(0.0f);
    EXPECT_TRUE(audio.PlayingVoices().empty());
}

}  // namespace
}  // namespace engine
