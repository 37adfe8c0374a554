/*
 * Hands out memory for coroutine frames and keeps returned blocks for reuse, one linked list per
 * 64-byte size class. Free must get the same byte count as Allocate, since the class is computed
 * from it both times.
 */
#include "engine/RoutineFrames.h"

#include <new>

namespace engine {

std::array<RoutineFrames::FreeBlock*, RoutineFrames::kClassCount> RoutineFrames::freeLists_{};
std::size_t RoutineFrames::heapFrames_ = 0;
std::size_t RoutineFrames::freeFrames_ = 0;

void* RoutineFrames::Allocate(std::size_t bytes) {
    // Zero is kept out because ClassOf(0) would wrap around.
    if (bytes == 0 || bytes > kLargestPooledBytes) {
        return ::operator new(bytes);
    }
    const std::size_t sizeClass = ClassOf(bytes);
    if (FreeBlock* block = freeLists_[sizeClass]) {
        freeLists_[sizeClass] = block->next;
        --freeFrames_;
        return block;
    }
    // A frame of 100 bytes falls in class 1, so its block gets 128 bytes.
    ++heapFrames_;
    // The whole class size, so any frame of this class fits in the block later.
    return ::operator new((sizeClass + 1) * kClassBytes);
}

void RoutineFrames::Free(void* frame, std::size_t bytes) noexcept {
    if (frame == nullptr) {
        return;
    }
    if (bytes == 0 || bytes > kLargestPooledBytes) {
        ::operator delete(frame);
        return;
    }
    const std::size_t sizeClass = ClassOf(bytes);
    // The link is stored in the dead frame's own memory, so the list needs no allocation.
    auto* block = ::new (frame) FreeBlock{freeLists_[sizeClass]};
    freeLists_[sizeClass] = block;
    ++freeFrames_;
}

std::size_t RoutineFrames::heapFrameCount() { return heapFrames_; }
std::size_t RoutineFrames::freeFrameCount() { return freeFrames_; }

}  // namespace engine
