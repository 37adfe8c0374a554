/*
 * Turns the game's sound and music requests into calls on the current audio toolkit. Enum values
 * become text ids through the name tables, and the text overloads check the player's on/off flag
 * before they reach Audio(), which puts the sound bank into the toolkit if it is not there yet.
 * Without a toolkit the playing, stopping and pausing calls do nothing. Small coins take their own
 * path, where the time since the last coin picks the chime step. Instance() builds the one shared
 * object on demand and builds it again once the old one is gone.
 */
#include "audio/AudioManger.h"

#include "audio/AudioContainerTemplate.h"
#include "audio/SoundBank.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {
// The order must follow SoundName exactly: NameOf uses the enum value as an index, and
// ParseSoundName casts a position back to the enum. "Get" stands at position 26, the value of
// SoundName::Get. A name left out would still compile, shifting the later names and leaving an
// empty one at the end.
constexpr std::array<std::string_view, AudioManger::kSoundNameCount> kSoundNames{
    "ButtonClick",     "CloseBtClick",   "VorlaxOrrin",      "VorlaxBelto",      "VorlaxCassar",
    "VorlaxDumo",      "VorlaxEllin",    "VorlaxOrrinShow",  "VorlaxBeltoShow",  "VorlaxCassarShow",
    "VorlaxDumoShow",  "VorlaxEllinShow", "VorlaxKuizeng",   "VorlaxXiongdi",    "VorlaxXueping",
    "VorlaxDeath",     "UpgredeUi",      "UpgradeJijia",     "UpgredeMidLevel",  "UpgredeMaxLevel",
    "CashMachine",     "CoinCollision",  "Lose",             "Star",             "WinCheer",
    "Win",             "Get",            "GetPower",         "GetCoin",          "GetScore",
    "Bang",            "Fly",            "Magnet",           "Shield",           "ShieldBroken",
    "Jump",            "SecondJump",     "Exert",            "Transmit",         "CompleteLevel",
    "CountDown",       "StartGo",        "Bomb",             "ChangeRobot",      "Engine_High",
    "Engine_Limiter",  "Engine_Middle",  "Null",             "Explosion",        "Fuelout",
    "SkillPello",      "SkillTovik",     "SkillRasko",       "SkillSulo",        "SkillNesko",
    "ChangePello",     "ChangeTovik",    "ChangeRasko",      "ChangeSulo",       "ChangeNesko",
    "IndoorDoctor",    "HitBomb",        "Warming",          "Shooting",         "LeftFoot",
    "RightFoot",       "FlyBoost",       "GetExp",           "MissileExplode",   "SpeedUp",
    "CuttleFish",      "FireBall",       "Mushroom",         "BananaSlip",       "ShellShoot",
    "ShellHit",        "ShapeShift",     "CarCrash",         "CarCrashFly",      "Lighting",
    "Drifting",        "Stun",           "LastLap",          "CommonGift",
};

constexpr std::array<std::string_view, 2> kMusicNames{"UIBackground", "GameBackground"};

// A plain pointer that owns nothing. It may be followed only while the token below has not
// expired, because the object can be freed along with its world.
AudioManger* g_instance = nullptr;
std::weak_ptr<void> g_instanceAlive;

// The few reads and writes of the player's data: the two on/off flags and the stored volumes.
bool SoundAllowed() { return PlayerData::Instance().GetSoundState(); }
bool MusicAllowed() { return PlayerData::Instance().GetMusicState(); }
void StoreMusicVolume(float volume) { PlayerData::Instance().SetMusicVolume(volume); }
void StoreSoundVolume(float volume) { PlayerData::Instance().SetSoundVolume(volume); }

// NaN needs its own case because std::clamp would pass it through: both of its comparisons are
// false. A volume of 1.4 becomes 1 and -0.2 becomes 0.
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

// The range check matters because an enum can hold any number cast to it; 84 or -1 gives the empty
// name instead of a read outside the table.
std::string_view AudioManger::NameOf(SoundName sound) {
    const int index = static_cast<int>(sound);
    return index >= 0 && index < kSoundNameCount ? kSoundNames[static_cast<size_t>(index)] : std::string_view{};
}

std::string_view AudioManger::NameOf(MusicName music) {
    const int index = static_cast<int>(music);
    return index >= 0 && index < static_cast<int>(kMusicNames.size()) ? kMusicNames[static_cast<size_t>(index)]
                                                                      : std::string_view{};
}

// The match is exact, including upper and lower case, so "buttonclick" gives no value.
std::optional<AudioManger::SoundName> AudioManger::ParseSoundName(std::string_view name) {
    const auto found = std::find(kSoundNames.begin(), kSoundNames.end(), name);
    if (found == kSoundNames.end()) {
        return std::nullopt;
    }
    return static_cast<SoundName>(found - kSoundNames.begin());
}

AudioManger& AudioManger::Instance() {
    // The order of the tests matters: isDestroyed() reads the object, so the token must first show
    // that it still exists.
    if (g_instance != nullptr && !g_instanceAlive.expired() && !g_instance->isDestroyed()) {
        return *g_instance;
    }
    // Registers the template on demand, so callers need no earlier setup step.
    if (!engine::Templates::Has(kContainerTemplate)) {
        AudioContainerTemplate::Register();
    }
    engine::GameObject* container = engine::Templates::Instantiate(kContainerTemplate);
    if (container == nullptr) {
        // The bare object still works as a container: the bank that the template would have loaded
        // is added later by Audio().
        container = engine::GameObject::Create(std::string(kContainerName));
    }
    container->SetName(std::string(kContainerName));
    container->SetActive(true);
    container->DontDestroyOnLoad();
    g_instance = container->AddComponent<AudioManger>();
    // The token has to be renewed together with the pointer, or the next call would take the new
    // instance for a dead one and build another.
    g_instanceAlive = g_instance->lifeToken();
    return *g_instance;
}

// Only looks the container up and, unlike Instance(), does not build it.
engine::GameObject* AudioManger::AudioPool() {
    if (g_instance == nullptr || g_instanceAlive.expired()) {
        return nullptr;
    }
    return &g_instance->gameObject();
}

engine::AudioSystem* AudioManger::Audio() {
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    if (audio != nullptr && !SoundBank::IsLoadedInto(*audio)) {
        // A toolkit set up after the container was built (or replaced since) gets the bank too.
        SoundBank::LoadInto(*audio);
    }
    return audio;
}

// Get is not played under its own name: the bank holds the numbered steps "Get0", "Get1" and so on
// instead, and the chime logic picks one of them.
void AudioManger::PlaySound(SoundName sound) {
    if (sound == SoundName::Get) {
        PlayCoinChime();
        return;
    }
    const std::string_view name = NameOf(sound);
    if (name.empty()) {
        engine::Log::Info("AudioManger: {} is not a SoundName value; nothing played", static_cast<int>(sound));
        return;
    }
    PlaySound(name, 1.0f);
}

void AudioManger::StopSound(SoundName sound) { StopSound(NameOf(sound)); }

// Going through the enum rather than passing the text on means that "Get" from a table also plays
// the coin chime.
void AudioManger::PlaySoundByName(std::string_view name) {
    const std::optional<SoundName> sound = ParseSoundName(name);
    if (!sound) {
        engine::Log::Info(
            "AudioManger: '{}' is not a sound name; nothing played. Table sound columns must hold SoundName "
            "names such as VorlaxOrrin or ChangePello",
            name);
        return;
    }
    PlaySound(*sound);
}

void AudioManger::StopSoundByName(std::string_view name) { StopSound(name); }

// Can be called repeatedly during a drift: the first call sets the latch and the later ones return
// at once. Without it, repeated calls would stack copies up to MaxSoundNum. StopDriftSound must
// run before the sound can start again.
void AudioManger::PlayDriftSound(SoundName sound) {
    if (isPlayDriftSound) {
        return;
    }
    isPlayDriftSound = true;
    PlaySound(sound);
}

void AudioManger::StopDriftSound(SoundName sound) {
    isPlayDriftSound = false;
    StopSound(sound);
}

// Quick coins climb the scale. With the default gap of 0.5, a first coin at 10.0 s plays step 0,
// one at 10.2 s plays step 1 and one at 10.4 s plays step 2. A coin at 11.0 s comes 0.6 s later
// and starts again from step 0.
void AudioManger::PlayCoinChime() {
    // The game time of the current frame, also inside a physics step, so every coin of one frame
    // sees the same moment.
    const float now = static_cast<float>(engine::Time::timeAsDouble());
    if (currentTime == 0.0f) {
        PlayChimeStep(coinSoundNum);
        currentTime = now;
        ++coinSoundNum;
    } else if (now - currentTime >= repeatSoundTimeGap) {
        coinSoundNum = 0;
        currentTime = 0.0f;
        PlayChimeStep(0);
        // Step 0 has just sounded, so the next one due is step 1.
        coinSoundNum = 1;
    } else if (now - currentTime != 0.0f) {
        // Reached only when time has moved on since the last step. Several coins in one frame have
        // a difference of 0 and make a single sound.
        PlayChimeStep(coinSoundNum);
        // The step stays at the top once it is reached, so with the default of 14 a long run of
        // coins repeats "Get14" and asks for no id beyond the bank.
        if (coinSoundNum < coinSoundQuantity) {
            ++coinSoundNum;
        }
        currentTime = now;
    }
}

// The text must stay equal to SoundBank::ChimeId, under which the steps are stored.
void AudioManger::PlayChimeStep(int step) { PlaySound("Get" + std::to_string(step), 1.0f); }

// The flag is tested first, so with sound off the toolkit is not touched. A request over the limit
// is dropped, not queued: with MaxSoundNum at 3, it plays while 0, 1 or 2 copies are running.
void AudioManger::PlaySound(std::string_view audioId, float volumn) {
    if (!SoundAllowed()) {
        return;
    }
    engine::AudioSystem* audio = Audio();
    if (audio == nullptr || audio->PlayingCount(audioId) >= MaxSoundNum) {
        return;
    }
    audio->Play(audioId, volumn);
}

void AudioManger::StopSound(std::string_view audioId) {
    if (!SoundAllowed()) {
        return;
    }
    if (engine::AudioSystem* audio = Audio()) {
        audio->Stop(audioId);
    }
}

void AudioManger::PlayMusic(MusicName music) { PlayMusic(NameOf(music)); }

// The flag is read only when a track is started; pausing, resuming and stopping music do not look
// at it.
void AudioManger::PlayMusic(std::string_view audioId) {
    if (!MusicAllowed()) {
        return;
    }
    if (engine::AudioSystem* audio = Audio()) {
        audio->PlayMusic(audioId, 1.0f);
    }
}

// Acts on the sound category alone, so music plays on; PauseAll is the call for both.
void AudioManger::PauseSound() {
    if (engine::AudioSystem* audio = Audio()) {
        audio->PauseCategory(engine::AudioSystem::kSoundCategory);
    }
}

void AudioManger::UnPauseSound() {
    if (engine::AudioSystem* audio = Audio()) {
        audio->ResumeCategory(engine::AudioSystem::kSoundCategory);
    }
}

void AudioManger::PauseMusic() {
    if (engine::AudioSystem* audio = Audio()) {
        audio->PauseMusic();
    }
}

void AudioManger::UnPauseMusic() {
    if (engine::AudioSystem* audio = Audio()) {
        audio->ResumeMusic();
    }
}

void AudioManger::StopAll() {
    if (engine::AudioSystem* audio = Audio()) {
        audio->StopAll();
    }
}

void AudioManger::StopMusic() {
    if (engine::AudioSystem* audio = Audio()) {
        audio->StopMusic();
    }
}

void AudioManger::PauseAll() {
    if (engine::AudioSystem* audio = Audio()) {
        audio->PauseAll();
    }
}

void AudioManger::UnPauseAll() {
    if (engine::AudioSystem* audio = Audio()) {
        audio->ResumeAll();
    }
}

// Asks the current toolkit directly instead of through Audio(), so reading a volume cannot set off
// the making of the bank. Without a toolkit the answer is 0, not the stored volume.
float AudioManger::MusicVolume() const {
    const engine::AudioSystem* audio = engine::AudioSystem::Current();
    return audio != nullptr ? audio->CategoryVolume(engine::AudioSystem::kMusicCategory) : 0.0f;
}

void AudioManger::SetMusicVolume(float volume) {
    const float clamped = ClampVolume(volume);
    if (engine::AudioSystem* audio = Audio()) {
        audio->SetCategoryVolume(engine::AudioSystem::kMusicCategory, clamped);
    }
    // Stored even when no toolkit is running, and after clamping, so the player's data receives
    // only values from 0 to 1.
    StoreMusicVolume(clamped);
}

float AudioManger::SoundVolume() const {
    const engine::AudioSystem* audio = engine::AudioSystem::Current();
    return audio != nullptr ? audio->CategoryVolume(engine::AudioSystem::kSoundCategory) : 0.0f;
}

// Works like SetMusicVolume: the same clamped value goes to the toolkit, if there is one, and to
// the player's data.
void AudioManger::SetSoundVolume(float volume) {
    const float clamped = ClampVolume(volume);
    if (engine::AudioSystem* audio = Audio()) {
        audio->SetCategoryVolume(engine::AudioSystem::kSoundCategory, clamped);
    }
    StoreSoundVolume(clamped);
}

int AudioManger::GetPlayingAudioNumber(std::string_view audioId) const {
    const engine::AudioSystem* audio = engine::AudioSystem::Current();
    return audio != nullptr ? audio->PlayingCount(audioId) : 0;
}
