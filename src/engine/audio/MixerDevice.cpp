/*
 * Plays clips on SDL_mixer channels, with one channel set apart for music and the others grouped
 * for sounds. Open must succeed first, because it records the output format that ChunkFor converts
 * clips to. Play fetches or builds the converted chunk, picks a channel and returns its number,
 * which callers then pass to Halt, Pause, Resume, SetVolume and IsBusy. Until Open succeeds and
 * after Close, those calls do nothing and IsBusy is false.
 */
#include "engine/audio/MixerDevice.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
constexpr int kRequestedFrequency = 44100;
constexpr int kRequestedChunkFrames = 1024;
// The sound channels, so a search for a free one never takes the music's.
constexpr int kSoundGroup = 1;

// Maps 0 .. 1 onto the mixer's integer scale, whose maximum is 128: 0.25 becomes 32.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerDevice::~MixerDevice() { Close(); }

// On failure the audio subsystem is shut down again, so Open can retry with another driver from a
// clean start.
bool MixerDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Audio: SDL could not start its audio driver: {}", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kRequestedFrequency, AUDIO_S16SYS, 2, kRequestedChunkFrames) != 0) {
        Log::Info("Audio: the sound device did not open with driver '{}': {}",
                  SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool MixerDevice::Open() {
    if (open_) {
        return true;
    }
    bool opened = TryOpen();
    if (!opened) {
        // A machine without a sound card still runs the game, silently, at the same pace.
        Log::Info("Audio: falling back to the dummy driver; set SDL_AUDIODRIVER to choose another");
        // The override priority is needed for the hint to win over an SDL_AUDIODRIVER environment
        // variable.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = TryOpen();
    }
    if (!opened) {
        return false;
    }
    // The device may open with another rate or channel count than requested, so the actual values
    // are read back for the conversions.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kChannelCount);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(kMusicChannel + 1, kChannelCount - 1, kSoundGroup);
    driverName_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    open_ = true;
    Log::Info("Audio: device open with driver '{}', {} Hz, {} channels", driverName_, frequency_, channels_);
    return true;
}

void MixerDevice::Close() {
    if (!open_) {
        return;
    }
    // Playback stops first because the channels read from the chunks' memory, and the chunks are
    // freed while the mixer is still open.
    Mix_HaltChannel(-1);
    FreeChunks();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// These chunks do not own their samples, so Mix_FreeChunk releases only the chunk itself; the
// sample bytes go when the map is cleared.
void MixerDevice::FreeChunks() {
    for (auto& [key, converted] : converted_) {
        Mix_FreeChunk(converted.chunk);
    }
    converted_.clear();
}

// Converted clips are cached by the clip's address, so a repeated play skips the conversion, while
// two clips with equal samples are converted separately. A failed conversion is not cached and is
// tried again on the next play.
Mix_Chunk* MixerDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto found = converted_.find(clip.get()); found != converted_.end()) {
        return found->second.chunk;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate(), format_, static_cast<Uint8>(channels_),
                          frequency_) < 0) {
        Log::Info("Audio: cannot convert a {} Hz clip for the device: {}", clip->sampleRate(), SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    const size_t sourceBytes = clip->samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must have room for the largest intermediate size,
    // len_mult times the source. For example, 100 mono samples take 200 bytes and grow to about
    // 800 when both the rate and the channel count double.
    converted.bytes.resize(sourceBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.bytes.data(), clip->samples().data(), sourceBytes);
    cvt.len = static_cast<int>(sourceBytes);
    cvt.buf = converted.bytes.data();
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Info("Audio: clip conversion failed: {}", SDL_GetError());
        return nullptr;
    }
    const size_t convertedBytes = cvt.needed != 0 ? static_cast<size_t>(cvt.len_cvt) : sourceBytes;
    converted.bytes.resize(convertedBytes);
    // The chunk points into bytes without copying, so the final resize has to come before this
    // call and the buffer must outlive the chunk.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(convertedBytes));
    if (converted.chunk == nullptr) {
        Log::Info("Audio: the mixer refused a clip: {}", Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    converted_.emplace(clip.get(), std::move(converted));
    return chunk;
}

int MixerDevice::Play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!open_ || !clip || clip->frameCount() == 0) {
        return -1;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return -1;
    }
    if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
    // The volume is set before the start so the first buffer already has the right loudness; a
    // free channel is found first for that reason.
    const int target = channel >= 0 ? channel : Mix_GroupAvailable(kSoundGroup);
    if (target < 0) {
        return -1;
    }
    Mix_Volume(target, MixerVolume(volume));
    return Mix_PlayChannel(target, chunk, loop ? -1 : 0);
}

// The channel check matters because SDL_mixer reads -1 as every channel: without it, halting a
// copy that has no channel would silence all the others.
void MixerDevice::Halt(int channel) {
    if (open_ && channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void MixerDevice::Pause(int channel) {
    if (open_ && channel >= 0) {
        Mix_Pause(channel);
    }
}

void MixerDevice::Resume(int channel) {
    if (open_ && channel >= 0) {
        Mix_Resume(channel);
    }
}

void MixerDevice::SetVolume(int channel, float volume) {
    if (open_ && channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

// SDL_mixer counts a paused channel as playing, so a paused copy stays busy and keeps its channel.
bool MixerDevice::IsBusy(int channel) const { return open_ && channel >= 0 && Mix_Playing(channel) != 0; }

}  // namespace engine
