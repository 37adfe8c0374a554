// The one entry point through which the game plays, stops and pauses its sounds and music. It adds
// the game's rules to the audio toolkit: the sound and music on/off flags and the stored volumes
// of the player's data, at most MaxSoundNum copies of one sound at once, the rising coin chime
// for small coins, and a latch that starts the drift sound once per drift.
//
// It is a component on the container object "AudioContainer", which is kept across scene loads,
// so music and volumes carry over between the menus and the race.
#pragma once

#include "engine/Component.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class AudioSystem;
class GameObject;
}  // namespace engine

class AudioManger : public engine::Component {
public:
    enum class SoundName : int {
        ButtonClick = 0,
        CloseBtClick = 1,
        VorlaxOrrin = 2,
        VorlaxBelto = 3,
        VorlaxCassar = 4,
        VorlaxDumo = 5,
        VorlaxEllin = 6,
        VorlaxOrrinShow = 7,
        VorlaxBeltoShow = 8,
        VorlaxCassarShow = 9,
        VorlaxDumoShow = 10,
        VorlaxEllinShow = 11,
        VorlaxKuizeng = 12,
        VorlaxXiongdi = 13,
        VorlaxXueping = 14,
        VorlaxDeath = 15,
        UpgredeUi = 16,
        UpgradeJijia = 17,
        UpgredeMidLevel = 18,
        UpgredeMaxLevel = 19,
        CashMachine = 20,
        CoinCollision = 21,
        Lose = 22,
        Star = 23,
        WinCheer = 24,
        Win = 25,
        Get = 26,
        GetPower = 27,
        GetCoin = 28,
        GetScore = 29,
        Bang = 30,
        Fly = 31,
        Magnet = 32,
        Shield = 33,
        ShieldBroken = 34,
        Jump = 35,
        SecondJump = 36,
        Exert = 37,
        Transmit = 38,
        CompleteLevel = 39,
        CountDown = 40,
        StartGo = 41,
        Bomb = 42,
        ChangeRobot = 43,
        Engine_High = 44,
        Engine_Limiter = 45,
        Engine_Middle = 46,
        Null = 47,
        Explosion = 48,
        Fuelout = 49,
        SkillPello = 50,
        SkillTovik = 51,
        SkillRasko = 52,
        SkillSulo = 53,
        SkillNesko = 54,
        ChangePello = 55,
        ChangeTovik = 56,
        ChangeRasko = 57,
        ChangeSulo = 58,
        ChangeNesko = 59,
        IndoorDoctor = 60,
        HitBomb = 61,
        Warming = 62,
        Shooting = 63,
        LeftFoot = 64,
        RightFoot = 65,
        FlyBoost = 66,
        GetExp = 67,
        MissileExplode = 68,
        SpeedUp = 69,
        CuttleFish = 70,
        FireBall = 71,
        Mushroom = 72,
        BananaSlip = 73,
        ShellShoot = 74,
        ShellHit = 75,
        ShapeShift = 76,
        CarCrash = 77,
        CarCrashFly = 78,
        Lighting = 79,
        Drifting = 80,
        Stun = 81,
        LastLap = 82,
        CommonGift = 83,
    };
    static constexpr int kSoundNameCount = 84;

    enum class MusicName : int { UIBackground = 0, GameBackground = 1 };

    // The template the container is built from, and the name the built copy gets.
    static constexpr std::string_view kContainerTemplate = "Audio/AudioContainer";
    static constexpr std::string_view kContainerName = "AudioContainer";

    // The audio id of a value is its name; an undeclared value has the empty name.
    static std::string_view NameOf(SoundName sound);
    static std::string_view NameOf(MusicName music);
    static std::optional<SoundName> ParseSoundName(std::string_view name);

    // Index of the next coin chime step.
    int coinSoundNum = 0;
    // Game time, in seconds, of the last chime step; 0 while no chime run is in progress.
    float currentTime = 0.0f;
    // A pause at least this long between two small coins starts the chime from the bottom again.
    float repeatSoundTimeGap = 0.5f;
    // The highest chime step.
    int coinSoundQuantity = 14;
    // Most copies of one sound id that may play at once.
    int MaxSoundNum = 3;
    // The drift sound latch.
    bool isPlayDriftSound = false;

    // Builds the container and the manager on first use (and again if a new engine has replaced
    // the world that held them); afterwards the same instance. Needs a running engine.
    static AudioManger& Instance();
    // The container object, or nothing before the first Instance().
    static engine::GameObject* AudioPool();

    void PlaySound(SoundName sound);
    void StopSound(SoundName sound);
    // For names read from tables; a name that is not a SoundName name logs one line and plays nothing.
    void PlaySoundByName(std::string_view name);
    void StopSoundByName(std::string_view name);
    void PlayDriftSound(SoundName sound);
    void StopDriftSound(SoundName sound);

    void PlaySound(std::string_view audioId, float volumn);
    void StopSound(std::string_view audioId);

    void PlayMusic(MusicName music);
    void PlayMusic(std::string_view audioId);

    void PauseSound();
    void UnPauseSound();
    void PauseMusic();
    void UnPauseMusic();
    void StopAll();
    void StopMusic();
    void PauseAll();
    void UnPauseAll();

    // The category volumes. Writing one applies it at once to what is playing and stores it in the
    // player's data.
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    float SoundVolume() const;
    void SetSoundVolume(float volume);

    int GetPlayingAudioNumber(std::string_view audioId) const;

private:
    void PlayCoinChime();
    void PlayChimeStep(int step);
    // The running toolkit with the sound bank in it, or nothing when no audio is set up.
    static engine::AudioSystem* Audio();
};
