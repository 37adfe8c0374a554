/*
 * Turns a stream of key and pointer events into states the game can poll. The feeding methods only
 * queue an event, stamped with the running engine and its frame number. The getters go through
 * Sync, which on a new frame clears the down and up flags and applies the events queued earlier;
 * ApplyPendingEvents applies the rest at once. All of this works on the one InputState behind
 * State(), and no lock is taken, so the calls belong on one thread.
 */
#include "engine/platform/Input.h"

#include "engine/Engine.h"
#include "engine/platform/Screen.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

enum class PointerKind : uint8_t { Down, Move, Up };

// Both push_back calls fill this by position, so a change in field order must be made there too.
// isKey decides which fields count: key and pressed, or pointerKind and pixel.
struct QueuedEvent {
    // The engine and frame number when it arrived.
    const Engine* engine = nullptr;
    uint64_t frame = 0;
    bool isKey = true;
    Key key = Key::None;
    bool pressed = false;
    PointerKind pointerKind = PointerKind::Down;
    glm::vec2 pixel{0.0f};
};

struct InputState {
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> up{};
    bool anyDown = false;
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    glm::vec2 pointerPixel{0.0f};
    std::vector<QueuedEvent> queue;
    // The frame the states belong to: which engine, and its frame number.
    const Engine* engine = nullptr;
    uint64_t frame = 0;
};

InputState& State() {
    static InputState state = [] {
        InputState initial;
        initial.queue.reserve(64);
        return initial;
    }();
    return state;
}

size_t Index(Key key) { return static_cast<size_t>(key); }

const Engine* RunningEngine() { return Engine::HasCurrent() ? &Engine::Current() : nullptr; }
uint64_t FrameOf(const Engine* engine) { return engine != nullptr ? engine->clock().frameCount : 0; }

void Apply(InputState& state, const QueuedEvent& event) {
    if (event.isKey) {
        const size_t index = Index(event.key);
        // Only a change of held raises a flag, so a repeated press does nothing. A press and
        // release applied in the same frame leave down and up both set and held false, so a quick
        // tap is still seen.
        if (event.pressed && !state.held[index]) {
            state.down[index] = true;
            state.anyDown = true;
        } else if (!event.pressed && state.held[index]) {
            state.up[index] = true;
        }
        state.held[index] = event.pressed;
        return;
    }
    state.pointerPixel = event.pixel;
    // A repeated Down or Up changes only the position, as Move does.
    if (event.pointerKind == PointerKind::Down && !state.pointerHeld) {
        state.pointerDown = true;
        state.pointerHeld = true;
    } else if (event.pointerKind == PointerKind::Up && state.pointerHeld) {
        state.pointerUp = true;
        state.pointerHeld = false;
    }
}

// Applies the queued events that pass the filter, in order, and keeps the others queued.
template <typename Filter>
void ApplyQueued(InputState& state, Filter filter) {
    // Kept events move to the front in place. kept never passes i, so no unread event is
    // overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < state.queue.size(); ++i) {
        if (filter(state.queue[i])) {
            Apply(state, state.queue[i]);
        } else {
            state.queue[kept++] = state.queue[i];
        }
    }
    state.queue.resize(kept);
}

}  // namespace

void Input::Sync() {
    InputState& state = State();
    const Engine* engine = RunningEngine();
    const uint64_t frame = FrameOf(engine);
    if (engine == nullptr) {
        // With no loop every read is a new moment.
        if (!state.queue.empty()) {
            state.down.fill(false);
            state.up.fill(false);
            state.anyDown = state.pointerDown = state.pointerUp = false;
            ApplyQueued(state, [](const QueuedEvent&) { return true; });
        }
        state.engine = nullptr;
        return;
    }
    // Further reads in the same frame stop here and leave the down and up flags standing.
    if (engine == state.engine && frame == state.frame) {
        return;
    }
    // A press queued in frame 7 is applied by the first read in frame 8.
    state.engine = engine;
    state.frame = frame;
    // The flags are cleared before the queue is applied; the other way round the new presses would
    // be wiped.
    state.down.fill(false);
    state.up.fill(false);
    state.anyDown = false;
    state.pointerDown = false;
    state.pointerUp = false;
    // Events from before this frame began belong to it; ones that arrived since wait for the next.
    ApplyQueued(state, [&](const QueuedEvent& event) { return event.engine != engine || event.frame < frame; });
}

void Input::ApplyPendingEvents() {
    // Sync comes first: run later, it could clear the flags that the events applied here have just
    // set.
    Sync();
    ApplyQueued(State(), [](const QueuedEvent&) { return true; });
}

void Input::QueueKey(Key key, bool pressed) {
    // Keys the window cannot map arrive as None and end here; Count would index past the end of
    // the arrays.
    if (key == Key::None || key == Key::Count) {
        return;
    }
    State().queue.push_back({RunningEngine(), FrameOf(RunningEngine()), true, key, pressed, PointerKind::Down, {}});
}

namespace {
void QueuePointer(PointerKind kind, const glm::vec2& pixel) {
    State().queue.push_back({RunningEngine(), FrameOf(RunningEngine()), false, Key::None, false, kind, pixel});
}
}  // namespace

void Input::PressPointer(const glm::vec2& pixel) { QueuePointer(PointerKind::Down, pixel); }
void Input::MovePointer(const glm::vec2& pixel) { QueuePointer(PointerKind::Move, pixel); }
void Input::ReleasePointer(const glm::vec2& pixel) { QueuePointer(PointerKind::Up, pixel); }

void Input::Reset() {
    InputState& state = State();
    state.held.fill(false);
    state.down.fill(false);
    state.up.fill(false);
    state.anyDown = false;
    state.pointerHeld = false;
    state.pointerDown = false;
    state.pointerUp = false;
    state.queue.clear();
    // With no engine recorded, the next read under a running engine counts as a new frame,
    // whatever its number.
    state.engine = nullptr;
    state.frame = 0;
}

bool Input::GetKey(Key key) {
    Sync();
    return key < Key::Count && State().held[Index(key)];
}

bool Input::GetKeyDown(Key key) {
    Sync();
    return key < Key::Count && State().down[Index(key)];
}

bool Input::GetKeyUp(Key key) {
    Sync();
    return key < Key::Count && State().up[Index(key)];
}

bool Input::anyKeyDown() {
    Sync();
    return State().anyDown;
}

bool Input::GetPointer() {
    Sync();
    return State().pointerHeld;
}

bool Input::GetPointerDown() {
    Sync();
    return State().pointerDown;
}

bool Input::GetPointerUp() {
    Sync();
    return State().pointerUp;
}

glm::vec2 Input::pointerPixelPosition() {
    Sync();
    return State().pointerPixel;
}

// Converted at read time, so a resize changes the result even if the pointer stays still.
glm::vec2 Input::pointerPosition() { return Screen::PixelToDesign(pointerPixelPosition()); }

}  // namespace engine
