// Where routine frames live. A race starts a few routines on every pick-up and hit, and each one
// used to cost a trip to the heap; instead a frame that ended goes on a free list of its size class
// and the next routine of about that size takes it again. Main thread only, like the routines.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

class RoutineFrames {
public:
    static constexpr std::size_t kClassBytes = 64;
    // Frames larger than this (a routine with big locals) come from the heap every time.
    static constexpr std::size_t kLargestPooledBytes = 4096;

    static void* Allocate(std::size_t bytes);
    static void Free(void* frame, std::size_t bytes) noexcept;

    // How many frames were taken from the heap, and how many of those wait on a free list now.
    static std::size_t heapFrameCount();
    static std::size_t freeFrameCount();

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kClassCount = kLargestPooledBytes / kClassBytes;

    static std::size_t ClassOf(std::size_t bytes) { return (bytes + kClassBytes - 1) / kClassBytes - 1; }

    static std::array<FreeBlock*, kClassCount> freeLists_;
    static std::size_t heapFrames_;
    static std::size_t freeFrames_;
};

}  // namespace engine
