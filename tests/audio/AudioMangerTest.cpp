// The game's rules over the toolkit: the container, the coin chime, the copy limit, the on/off
// flags, the drift latch and the stored volumes.
#include "AudioTestWorld.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

using Sound = AudioManger::SoundName;
using Music = AudioManger::MusicName;

namespace {

// Both ends are included: ChimeIds(0, 9) gives the ten ids Get0 to Get9, ChimeIds(0, 0) gives just
// Get0, and a from above to gives an empty list.
std::vector<std::string> ChimeIds(int from, int to) {
    std::vector<std::string> ids;
    for (int step = from; step <= to; ++step) {
        ids.push_back("Get" + std::to_string(step));
    }
    return ids;
}

TEST_F(AudioTestWorld, TheInstanceLivesOnTheKeptContainerAcrossSceneLoads) {
    // Held as a reference so that the later comparison is by address: a manager rebuilt by the
    // scene load would fail it even if it behaved the same.
    AudioManger& first = Manager();
    engine::GameObject* container = AudioManger::AudioPool();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "AudioContainer");
    EXPECT_TRUE(container->isPersistent());
    EXPECT_EQ(container->GetComponent<AudioManger>(), &first);

    engine::SceneManager::Register("AudioTestScene", [] { engine::GameObject::Create("SceneThing"); });
    engine::SceneManager::LoadScene("AudioTestScene");
    Frames(3);
    EXPECT_EQ(&Manager(), &first);
    EXPECT_EQ(engine::GameObject::Find("AudioContainer"), container);
    // The bank came with the container.
    EXPECT_NE(Audio().FindItem("GameBackground"), nullptr);
}

TEST_F(AudioTestWorld, QuickCoinsClimbTheChimeAndStayOnItsTopStep) {
    // The second batch goes on with the same run, because its first coin also comes 0.1 s after
    // the last one. It takes Get10 to Get14 and then rings Get14 five more times, ten entries in
    // all. A coin that started no copy would appear as "(0 sounds)", so these comparisons also
    // catch a dropped ring.
    EXPECT_EQ(Coins(10, 0.1f), ChimeIds(0, 9));
    std::vector<std::string> expected = ChimeIds(10, 14);
    expected.insert(expected.end(), 5, "Get14");
    EXPECT_EQ(Coins(10, 0.1f), expected);
}

TEST_F(AudioTestWorld, APauseStartsTheChimeAgainFromTheBottom) {
    Coins(4, 0.1f);
    // Five silent frames plus the frame Coins runs before its coin put 0.6 s between the fourth
    // coin, which rang Get3, and the fifth. That gap is long enough to end the run.
    Frames(5);
    const auto afterPause = Coins(1, 0.1f);
    EXPECT_EQ(afterPause, ChimeIds(0, 0));
    // The restart leaves no run in progress, so the next coin takes the second step however late.
    EXPECT_EQ(Coins(1, 5.0f), ChimeIds(1, 1));
    // The late coin has begun a run of its own, so a quick one after it climbs on to Get2.
    EXPECT_EQ(Coins(1, 0.1f), ChimeIds(2, 2));
}

TEST_F(AudioTestWorld, TwoCoinsInOneFrameRingOneStep) {
    Frame();
    // Both calls fall between two ticks, so no game time passes from one to the other. The single
    // id shows that the second call starts nothing, and Get1 on the next coin shows that it did
    // not use up a step either.
    const auto started = Started([&] {
        Manager().PlaySound(Sound::Get);
        Manager().PlaySound(Sound::Get);
    });
    EXPECT_EQ(started, ChimeIds(0, 0));
    EXPECT_EQ(Coins(1, 0.1f), ChimeIds(1, 1));
}

TEST_F(AudioTestWorld, AFourthCopyOfASoundIsNotStarted) {
    for (int i = 0; i < 4; ++i) {
        Manager().PlaySound(Sound::CarCrash);
    }
    // The limit counts copies that are still playing, not starts. Ten frames of 0.1 s let the
    // three crashes run out, which brings the count to 0 and makes room for a new copy.
    EXPECT_EQ(Manager().GetPlayingAudioNumber("CarCrash"), 3);
    Frames(10);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("CarCrash"), 0);
    Manager().PlaySound(Sound::CarCrash);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("CarCrash"), 1);
}

TEST_F(AudioTestWorld, WithSoundOffNothingPlaysButStopAllStillStopsTheMusic) {
    // Both must start while sound is still on. Turning the flag off does not silence what is
    // already playing, and the drift sound loops, so it is still there for the stop requests
    // below.
    Manager().PlayMusic(Music::GameBackground);
    Manager().PlaySound(Sound::Drifting);
    PlayerData::Instance().SetSoundState(false);
    Manager().PlaySound(Sound::CarCrash);
    Manager().PlaySound(Sound::Get);
    Manager().PlaySoundByName("VorlaxOrrin");
    EXPECT_EQ(Manager().GetPlayingAudioNumber("CarCrash"), 0);
    // No coin has rung in this test, so a coin let through would have started the first step,
    // Get0.
    EXPECT_EQ(Manager().GetPlayingAudioNumber("Get0"), 0);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("VorlaxOrrin"), 0);
    // Stopping one sound is a sound request and is dropped too.
    Manager().StopSound(Sound::Drifting);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("Drifting"), 1);

    // The calls that act on everything go past the sound flag. StopAll also ends the drift loop
    // that StopSound had to leave running, which is why the voice list is empty at the end.
    Manager().PauseAll();
    EXPECT_TRUE(Audio().MusicVoice()->paused);
    Manager().UnPauseAll();
    EXPECT_FALSE(Audio().MusicVoice()->paused);
    Manager().StopAll();
    EXPECT_FALSE(Audio().MusicVoice().has_value());
    EXPECT_TRUE(Audio().PlayingVoices().empty());
}

TEST_F(AudioTestWorld, WithMusicOffNoTrackStartsOnSceneArrival) {
    PlayerData::Instance().SetMusicState(false);
    // The music flag holds for both ways of naming a track, by value and by text. It is separate
    // from the sound flag, so the button click still plays.
    Manager().PlayMusic(Music::UIBackground);
    Manager().PlayMusic("GameBackground");
    EXPECT_FALSE(Audio().MusicVoice().has_value());
    Manager().PlaySound(Sound::ButtonClick);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("ButtonClick"), 1);
}

TEST_F(AudioTestWorld, TheMusicTrackIsReplacedAndPausedWithTheRace) {
    Manager().PlayMusic(Music::UIBackground);
    Manager().PlayMusic(Music::GameBackground);
    // An ASSERT, because the next line reads through the optional and must not run when no track
    // is playing.
    ASSERT_TRUE(Audio().MusicVoice().has_value());
    EXPECT_EQ(Audio().MusicVoice()->id, "GameBackground");
    EXPECT_EQ(Manager().GetPlayingAudioNumber("UIBackground"), 0);

    Manager().PlaySound(Sound::Drifting);
    Manager().PauseMusic();
    Manager().PauseSound();
    for (const engine::AudioVoice& voice : Audio().PlayingVoices()) {
        EXPECT_TRUE(voice.paused) << voice.id;
    }
    // The pause screen's buttons still click.
    Manager().PlaySound(Sound::ButtonClick);
    // The newest voice is at the back of the list. PauseSound acts on the copies playing when it
    // is called and does not hold back later ones. No frame is ticked in this test, so the click
    // cannot run out before it is looked at.
    EXPECT_FALSE(Audio().PlayingVoices().back().paused);
    Manager().UnPauseMusic();
    Manager().UnPauseSound();
    for (const engine::AudioVoice& voice : Audio().PlayingVoices()) {
        EXPECT_FALSE(voice.paused) << voice.id;
    }
    Manager().StopMusic();
    EXPECT_FALSE(Audio().MusicVoice().has_value());
}

TEST_F(AudioTestWorld, TheDriftSoundStartsOncePerDrift) {
    int starts = 0;
    // Asks again on each of 90 frames, as a held drift would. Started gives one id on the first
    // frame and none on the other 89, so the sum of the sizes is 1.
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        starts += static_cast<int>(Started([&] { Manager().PlayDriftSound(Sound::Drifting); }).size());
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("Drifting"), 1);
    // This both stops the copy and releases the latch, so the next PlayDriftSound starts a new
    // one.
    Manager().StopDriftSound(Sound::Drifting);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("Drifting"), 0);
    Manager().PlayDriftSound(Sound::Drifting);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("Drifting"), 1);

    // Stopped from elsewhere (the robot change): the latch stays set until the drift ends.
    Manager().StopSound(Sound::Drifting);
    Manager().PlayDriftSound(Sound::Drifting);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("Drifting"), 0);
    // No copy is playing here, yet the call is still needed: it clears the latch, without which
    // the next request would be ignored like the last.
    Manager().StopDriftSound(Sound::Drifting);
    Manager().PlayDriftSound(Sound::Drifting);
    EXPECT_EQ(Manager().GetPlayingAudioNumber("Drifting"), 1);
}

TEST_F(AudioTestWorld, VolumeWritesReachThePlayingAudioAndThePlayersData) {
    Manager().PlayMusic(Music::GameBackground);
    Manager().PlaySound(Sound::Drifting);
    Manager().SetMusicVolume(0.4f);
    Manager().SetSoundVolume(0.25f);
    // Both voices were started before the writes, so this shows a new volume reaching running
    // audio. The two values differ so that a mix-up between music and sound would be noticed.
    EXPECT_FLOAT_EQ(Audio().EffectiveVolume(*Audio().MusicVoice()), 0.4f);
    EXPECT_FLOAT_EQ(Audio().EffectiveVolume(Audio().PlayingVoices().back()), 0.25f);
    EXPECT_FLOAT_EQ(Manager().MusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Manager().SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetSoundVolume(), 0.25f);

    // A slider or a host message out of range stores what is heard.
    Manager().SetMusicVolume(1.7f);
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Audio().EffectiveVolume(*Audio().MusicVoice()), 1.0f);
}

TEST_F(AudioTestWorld, SoundsAreNamedFromTablesByTheirSoundNames) {
    engine::LogCapture capture;
    const auto started = Started([&] {
        // The first two names start the sound of the same name, while "Get" goes through the coin
        // chime and so comes out as its first step, Get0.
        Manager().PlaySoundByName("VorlaxCassar");
        Manager().PlaySoundByName("ChangePello");
        Manager().PlaySoundByName("Get");
    });
    EXPECT_EQ(started, (std::vector<std::string>{"VorlaxCassar", "ChangePello", "Get0"}));
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_TRUE(Started([&] { Manager().PlaySoundByName("Voice_Orrin"); }).empty());
    // The capture covers the whole test, so a count of one means that only the unknown name was
    // logged.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("'Voice_Orrin' is not a sound name"));

    Manager().StopSoundByName("VorlaxCassar");
    EXPECT_EQ(Manager().GetPlayingAudioNumber("VorlaxCassar"), 0);
}

TEST_F(AudioTestWorld, NamesAndValuesMatchBothWays) {
    EXPECT_EQ(AudioManger::NameOf(Sound::ButtonClick), "ButtonClick");
    EXPECT_EQ(AudioManger::NameOf(Sound::Engine_Limiter), "Engine_Limiter");
    EXPECT_EQ(AudioManger::NameOf(Sound::CommonGift), "CommonGift");
    EXPECT_EQ(AudioManger::NameOf(Music::GameBackground), "GameBackground");
    // Takes each value from 0 up to the count through its name and back. Two values sharing a name
    // would fail here, since the text can lead back to just one of them.
    for (int value = 0; value < AudioManger::kSoundNameCount; ++value) {
        const auto sound = static_cast<Sound>(value);
        EXPECT_EQ(AudioManger::ParseSoundName(AudioManger::NameOf(sound)), sound) << value;
    }
    EXPECT_EQ(AudioManger::NameOf(static_cast<Sound>(84)), "");
    // Names are matched with their exact case.
    EXPECT_FALSE(AudioManger::ParseSoundName("buttonclick").has_value());
}

}  // namespace
