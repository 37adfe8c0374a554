// The keys the game reacts to: a phone's back key, a TV remote's arrows, OK and back, and the
// desktop keyboard that stands in for both.
#pragma once

#include <cstdint>

namespace engine {

enum class Key : uint8_t {
    None,
    Left,
    Right,
    Up,
    Down,
    Space,
    Escape,
    Enter,
    // The phone's and the remote's back key (the desktop's Backspace too).
    Back,
    Count,
};

}  // namespace engine
