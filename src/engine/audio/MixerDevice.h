// The sound device, through SDL_mixer: channels carrying converted clips, one of them kept for the
// music track. When the configured driver cannot open (no sound card, a build machine), it falls
// back to SDL's dummy driver, so playback still runs and still ends in time.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class MixerDevice {
public:
    // Channel 0 carries the music track; the rest carry sounds.
    static constexpr int kChannelCount = 32;
    static constexpr int kMusicChannel = 0;

    MixerDevice() = default;
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool Open();
    void Close();
    bool isOpen() const { return open_; }
    const std::string& driverName() const { return driverName_; }

    // Starts the clip on that channel, or on any free sound channel when channel is -1. Returns the
    // channel used, or -1 when none was free or the clip could not be converted.
    int Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
    void Halt(int channel);
    void Pause(int channel);
    void Resume(int channel);
    void SetVolume(int channel, float volume);
    // True while the channel is playing or paused.
    bool IsBusy(int channel) const;

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    bool TryOpen();
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void FreeChunks();

    bool open_ = false;
    std::string driverName_;
    int frequency_ = 0;
    uint16_t format_ = 0;
    int channels_ = 0;
    // Keyed by clip; the entry holds the clip, so an address is never reused while cached.
    std::map<const AudioClip*, Converted> converted_;
};

}  // namespace engine
