// One entry of the sound bank: a text id, the category whose volume it follows, its clip, and
// whether it loops when played.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

struct AudioItem {
    std::string id;
    std::string category;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
};

}  // namespace engine
