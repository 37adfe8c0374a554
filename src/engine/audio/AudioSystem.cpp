/*
 * Keeps a list of playing copies (voices_) and steers them through the mixer device or, when
 * headless, by adding up frame time. Play and PlayMusic find an item and hand it to Start, which
 * appends a voice; the stop, pause and volume calls then walk that list and pass each matching
 * voice's channel to the device. Headless voices carry channel -1, which the device ignores, so
 * those calls need no mode check. LateFrame must run regularly, since it drops the voices that
 * have ended.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
AudioSystem* g_current = nullptr;
}

// previous_ takes the old g_current before the body overwrites it, so that the destructor can put
// it back. When no device opens, mode_ changes to Headless and the other methods behave as if that
// had been requested.
AudioSystem::AudioSystem(AudioMode mode) : previous_(g_current), mode_(mode) {
    g_current = this;
    AddCategory(kMusicCategory);
    AddCategory(kSoundCategory);
    if (mode_ == AudioMode::Device && !device_.Open()) {
        Log::Info("Audio: no sound device could be opened; running without sound");
        mode_ = AudioMode::Headless;
    }
}

AudioSystem::~AudioSystem() {
    // The voices are halted while the device is still open; after Close, Halt does nothing.
    StopAll();
    device_.Close();
    if (g_current == this) {
        g_current = previous_;
    }
}

AudioSystem* AudioSystem::Current() { return g_current; }

// An existing category keeps its volume, so adding an item after SetCategoryVolume does not reset
// the category to 1.
void AudioSystem::AddCategory(std::string_view name, float volume) {
    if (!HasCategory(name)) {
        categoryVolumes_.emplace(std::string(name), std::clamp(volume, 0.0f, 1.0f));
    }
}

bool AudioSystem::HasCategory(std::string_view name) const { return categoryVolumes_.contains(name); }

void AudioSystem::AddItem(AudioItem item) {
    AddCategory(item.category);
    // The map key needs its own copy of the id, taken before item is moved, because the stored
    // item keeps its id as well.
    std::string id = item.id;
    items_.insert_or_assign(std::move(id), std::move(item));
}

const AudioItem* AudioSystem::FindItem(std::string_view id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : &found->second;
}

int AudioSystem::Play(std::string_view id, float volume, std::optional<bool> loop) {
    const AudioItem* item = FindItem(id);
    if (item == nullptr) {
        Log::Info("Audio: no audio item '{}'; add it to the sound bank", id);
        return 0;
    }
    return Start(*item, volume, loop.value_or(item->loop), false);
}

int AudioSystem::PlayMusic(std::string_view id, float volume) {
    const AudioItem* item = FindItem(id);
    if (item == nullptr) {
        Log::Info("Audio: no music item '{}'; add it to the sound bank", id);
        return 0;
    }
    // Stopping comes after the lookup, so an unknown id leaves the current track playing, and
    // before Start, so the list does not hold two voices for the one music channel.
    StopMusic();
    return Start(*item, volume, item->loop, true);
}

int AudioSystem::Start(const AudioItem& item, float volume, bool loop, bool music) {
    if (!item.clip || item.clip->frameCount() == 0) {
        Log::Info("Audio: audio item '{}' has no samples", item.id);
        return 0;
    }
    // A finished voice still in the list could share its channel number with the new copy, and
    // stopping the old one would then halt the new one. Finished voices are therefore dropped
    // before a channel is chosen.
    Reap();
    AudioVoice voice;
    voice.id = item.id;
    voice.category = item.category;
    voice.clip = item.clip;
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    voice.loop = loop;
    voice.music = music;
    if (mode_ == AudioMode::Device) {
        voice.channel = device_.Play(music ? MixerDevice::kMusicChannel : -1, item.clip, loop, EffectiveVolume(voice));
        if (voice.channel < 0) {
            Log::Info("Audio: '{}' not played: every sound channel is busy", item.id);
            return 0;
        }
    } else if (!music) {
        // Headless copies are held to the device's channel count, so both modes drop the same sounds.
        const auto sounds = std::count_if(voices_.begin(), voices_.end(), [](const AudioVoice& v) { return !v.music; });
        if (sounds >= MixerDevice::kChannelCount - 1) {
            Log::Info("Audio: '{}' not played: every sound channel is busy", item.id);
            return 0;
        }
    }
    // The handle is taken only once the copy has its place, so a refused start uses up no number.
    voice.handle = nextHandle_++;
    voices_.push_back(std::move(voice));
    return voices_.back().handle;
}

// In headless mode being in the list is enough, because LateFrame erases copies as they end. A
// device copy may have finished since the last Reap, so its channel is asked.
bool AudioSystem::IsAlive(const AudioVoice& voice) const {
    return mode_ == AudioMode::Headless || device_.IsBusy(voice.channel);
}

void AudioSystem::Reap() {
    if (mode_ == AudioMode::Device) {
        std::erase_if(voices_, [this](const AudioVoice& voice) { return !device_.IsBusy(voice.channel); });
    }
}

// Halts each matching voice and removes it in the same pass, so no voice stays behind pointing at
// a channel that may be given to a new copy. The remaining voices keep their starting order.
template <typename Predicate>
void AudioSystem::StopWhere(Predicate predicate) {
    std::erase_if(voices_, [&](const AudioVoice& voice) {
        if (!predicate(voice)) {
            return false;
        }
        device_.Halt(voice.channel);
        return true;
    });
}

void AudioSystem::Stop(std::string_view id) {
    StopWhere([id](const AudioVoice& voice) { return voice.id == id; });
}

void AudioSystem::StopHandle(int handle) {
    StopWhere([handle](const AudioVoice& voice) { return voice.handle == handle; });
}

void AudioSystem::StopCategory(std::string_view category) {
    StopWhere([category](const AudioVoice& voice) { return voice.category == category; });
}

void AudioSystem::StopMusic() {
    StopWhere([](const AudioVoice& voice) { return voice.music; });
}

void AudioSystem::StopAll() {
    StopWhere([](const AudioVoice&) { return true; });
}

// Pausing is a single flag, not a count: a copy paused both by id and by category plays again
// after one resume of either kind.
void AudioSystem::SetPaused(AudioVoice& voice, bool paused) {
    if (voice.paused == paused) {
        return;
    }
    voice.paused = paused;
    if (paused) {
        device_.Pause(voice.channel);
    } else {
        device_.Resume(voice.channel);
    }
}

void AudioSystem::Pause(std::string_view id) {
    for (AudioVoice& voice : voices_) {
        if (voice.id == id) {
            SetPaused(voice, true);
        }
    }
}

void AudioSystem::Resume(std::string_view id) {
    for (AudioVoice& voice : voices_) {
        if (voice.id == id) {
            SetPaused(voice, false);
        }
    }
}

void AudioSystem::PauseCategory(std::string_view category) {
    for (AudioVoice& voice : voices_) {
        if (voice.category == category) {
            SetPaused(voice, true);
        }
    }
}

void AudioSystem::ResumeCategory(std::string_view category) {
    for (AudioVoice& voice : voices_) {
        if (voice.category == category) {
            SetPaused(voice, false);
        }
    }
}

void AudioSystem::PauseMusic() {
    for (AudioVoice& voice : voices_) {
        if (voice.music) {
            SetPaused(voice, true);
        }
    }
}

void AudioSystem::ResumeMusic() {
    for (AudioVoice& voice : voices_) {
        if (voice.music) {
            SetPaused(voice, false);
        }
    }
}

void AudioSystem::PauseAll() {
    for (AudioVoice& voice : voices_) {
        SetPaused(voice, true);
    }
}

void AudioSystem::ResumeAll() {
    for (AudioVoice& voice : voices_) {
        SetPaused(voice, false);
    }
}

float AudioSystem::CategoryVolume(std::string_view category) const {
    const auto found = categoryVolumes_.find(category);
    return found == categoryVolumes_.end() ? 0.0f : found->second;
}

void AudioSystem::SetCategoryVolume(std::string_view category, float volume) {
    const auto found = categoryVolumes_.find(category);
    if (found == categoryVolumes_.end()) {
        Log::Info("Audio: no category '{}'; the categories are \"Music\" and \"Sound\"", category);
        return;
    }
    // NaN is tested separately because std::clamp would let it through.
    found->second = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    // Paused copies are updated too, so they resume at the new loudness. Each voice's own volume
    // is left alone, so restoring the category's volume restores the earlier balance.
    for (const AudioVoice& voice : voices_) {
        if (voice.category == category) {
            device_.SetVolume(voice.channel, EffectiveVolume(voice));
        }
    }
}

// A voice at 0.5 in a category at 0.5 sounds at 0.25.
float AudioSystem::EffectiveVolume(const AudioVoice& voice) const {
    return voice.volume * CategoryVolume(voice.category);
}

int AudioSystem::PlayingCount(std::string_view id) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const AudioVoice& voice) {
        return voice.id == id && IsAlive(voice);
    }));
}

bool AudioSystem::IsPlaying(int handle) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const AudioVoice& voice) { return voice.handle == handle && IsAlive(voice); });
}

// Returns copies of the voices, a snapshot that does not follow later pauses or progress.
std::vector<AudioVoice> AudioSystem::PlayingVoices() const {
    std::vector<AudioVoice> playing;
    std::copy_if(voices_.begin(), voices_.end(), std::back_inserter(playing),
                 [this](const AudioVoice& voice) { return IsAlive(voice); });
    return playing;
}

std::optional<AudioVoice> AudioSystem::MusicVoice() const {
    for (const AudioVoice& voice : voices_) {
        if (voice.music && IsAlive(voice)) {
            return voice;
        }
    }
    return std::nullopt;
}

void AudioSystem::LateFrame(float frameSeconds) {
    if (mode_ == AudioMode::Device) {
        Reap();
        return;
    }
    // A negative frame time counts as 0, so positions do not run backwards.
    const float step = std::max(frameSeconds, 0.0f);
    std::erase_if(voices_, [step](AudioVoice& voice) {
        if (voice.paused) {
            return false;
        }
        voice.positionSeconds += step;
        const float duration = voice.clip->durationSeconds();
        if (voice.loop) {
            // The remainder keeps the overshoot: a 2 second loop at 1.9 advanced by 0.3 continues
            // at 0.2. The duration is above zero because Start refuses clips without samples.
            voice.positionSeconds = std::fmod(voice.positionSeconds, duration);
            return false;
        }
        return voice.positionSeconds >= duration;
    });
}

}  // namespace engine
