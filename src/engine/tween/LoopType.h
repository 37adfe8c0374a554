// How a looping tween starts its next loop.
#pragma once

namespace engine {

enum class LoopType {
    Restart,  // jump back to the start value and play forward again
    Yoyo,     // play back to the start, then forward again, and so on
};

}  // namespace engine
