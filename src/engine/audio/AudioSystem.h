// The audio toolkit: audio items by text id, grouped in categories ("Music", "Sound") that each
// have a volume; play (optionally looping), stop, pause and resume by id and by category; one
// music track at a time; the number of playing copies of an id.
//
// In Device mode the copies play through SDL_mixer. In Headless mode no sound device is ever
// opened: copies are only tracked, and advance on the engine's frame time (LateFrame), so they
// end when their clip would have ended and tests can ask what is playing.
//
// The engine drives it as a system: create it before the engine (it must outlive its
// registration), then Engine::AddSystem(audio).
#pragma once

#include "engine/EngineSystem.h"
#include "engine/audio/AudioItem.h"
#include "engine/audio/AudioMode.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/MixerDevice.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSystem : public EngineSystem {
public:
    static constexpr std::string_view kMusicCategory = "Music";
    static constexpr std::string_view kSoundCategory = "Sound";

    // Device mode opens the sound device (the dummy driver when the real one fails, headless when
    // even that fails); mode() tells which one runs.
    explicit AudioSystem(AudioMode mode);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The toolkit created last and still alive, or nothing.
    static AudioSystem* Current();

    AudioMode mode() const { return mode_; }
    // The SDL driver in use in Device mode ("pulseaudio", "alsa", "dummy" ...), else empty.
    const std::string& driverName() const { return device_.driverName(); }

    // A category exists once it is added or an item names it; its volume starts at 1.
    void AddCategory(std::string_view name, float volume = 1.0f);
    bool HasCategory(std::string_view name) const;
    // Adds or replaces the item of that id.
    void AddItem(AudioItem item);
    const AudioItem* FindItem(std::string_view id) const;
    size_t itemCount() const { return items_.size(); }

    // Starts a copy of the item from its beginning at volume (times its category's volume). loop
    // defaults to the item's own flag. Returns the copy's handle, or 0 when nothing started (an
    // unknown id logs one line).
    int Play(std::string_view id, float volume = 1.0f, std::optional<bool> loop = std::nullopt);
    // Starts the item as the one music track, replacing the one playing.
    int PlayMusic(std::string_view id, float volume = 1.0f);

    void Stop(std::string_view id);
    void StopHandle(int handle);
    void StopCategory(std::string_view category);
    void StopMusic();
    void StopAll();

    void Pause(std::string_view id);
    void Resume(std::string_view id);
    // Pauses the copies of the category playing now; copies started later play normally.
    void PauseCategory(std::string_view category);
    void ResumeCategory(std::string_view category);
    void PauseMusic();
    void ResumeMusic();
    void PauseAll();
    void ResumeAll();

    // 0 for an unknown category.
    float CategoryVolume(std::string_view category) const;
    // Clamped to 0 .. 1 and applied at once to the category's playing copies.
    void SetCategoryVolume(std::string_view category, float volume);

    // Copies of the id playing now; paused copies count, ended ones do not.
    int PlayingCount(std::string_view id) const;
    bool IsPlaying(int handle) const;
    // Every copy playing now, in the order started.
    std::vector<AudioVoice> PlayingVoices() const;
    // The music track playing now, if any.
    std::optional<AudioVoice> MusicVoice() const;
    // What a copy sounds at: its own volume times its category's.
    float EffectiveVolume(const AudioVoice& voice) const;

    void LateFrame(float frameSeconds) override;

private:
    int Start(const AudioItem& item, float volume, bool loop, bool music);
    bool IsAlive(const AudioVoice& voice) const;
    // Forgets copies the device has finished, so their channels can carry new ones.
    void Reap();
    void SetPaused(AudioVoice& voice, bool paused);
    template <typename Predicate>
    void StopWhere(Predicate predicate);

    AudioSystem* previous_ = nullptr;
    AudioMode mode_;
    MixerDevice device_;
    std::map<std::string, float, std::less<>> categoryVolumes_;
    std::map<std::string, AudioItem, std::less<>> items_;
    std::vector<AudioVoice> voices_;
    int nextHandle_ = 1;
};

}  // namespace engine
