// Keys and the pointer (mouse or the first finger), read by the game as held / went down this
// frame / went up this frame. Events that arrive between two frames (a test simulating a player)
// count from the next frame; the window's events, read at the start of a frame, count in that
// frame. So a headless run with simulated presses behaves exactly like a windowed one.
#pragma once

#include "engine/platform/Key.h"

#include <glm/glm.hpp>

namespace engine {

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();

    // Mouse button or finger held, pressed this frame, released this frame.
    static bool GetPointer();
    static bool GetPointerDown();
    static bool GetPointerUp();
    // Where the pointer was last, in design coordinates (see Screen) and in pixels from the
    // top-left corner.
    static glm::vec2 pointerPosition();
    static glm::vec2 pointerPixelPosition();

    // Event feed (the window, or tests simulating a player).
    static void PressKey(Key key) { QueueKey(key, true); }
    static void ReleaseKey(Key key) { QueueKey(key, false); }
    static void PressPointer(const glm::vec2& pixel);
    static void MovePointer(const glm::vec2& pixel);
    static void ReleasePointer(const glm::vec2& pixel);

    // Makes every event fed so far count in the current frame (the window calls it after reading
    // the platform's events at the start of a frame).
    static void ApplyPendingEvents();
    // Forgets every state and queued event (a new engine, a test).
    static void Reset();

private:
    static void QueueKey(Key key, bool pressed);
    // Starts a new frame on the first read after the frame number changed.
    static void Sync();
};

}  // namespace engine
