// One playing copy of an audio item, as the toolkit tracks it.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

struct AudioVoice {
    // Unique for the toolkit's lifetime; 0 is never used, so it can mean "not started".
    int handle = 0;
    std::string id;
    std::string category;
    std::shared_ptr<const AudioClip> clip;
    // The loudness the caller asked for, before the category's volume is applied.
    float volume = 1.0f;
    bool loop = false;
    bool music = false;
    bool paused = false;
    // How far a headless copy has played, on the engine's frame time.
    float positionSeconds = 0.0f;
    // The device channel carrying the copy; -1 when headless.
    int channel = -1;
};

}  // namespace engine
