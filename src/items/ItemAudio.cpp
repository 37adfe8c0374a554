/*
 * Forwards item sounds to callbacks held in one shared output and drops a sound whose callback is
 * unset.
 */
#include "items/ItemAudio.h"

#include <utility>

namespace {
// The local static is built on first use, so it is ready however early a sound is played.
ItemAudio::Output& Current() {
    static ItemAudio::Output output;
    return output;
}
}  // namespace

void ItemAudio::SetOutput(Output output) { Current() = std::move(output); }

void ItemAudio::PlaySound(Sound sound) {
    if (Current().playSound) {
        Current().playSound(sound);
    }
}

void ItemAudio::PlaySoundByName(const std::string& name) {
    if (Current().playSoundByName) {
        Current().playSoundByName(name);
    }
}
