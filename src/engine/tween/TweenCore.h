// What every tween and sequence shares and what the manager drives: the delay, the loops, pause,
// the liveness link, the callbacks and the clock. A value tween adds the value it animates, a
// sequence the tweens and callbacks it plays. Game code reaches these through the Tween and
// Sequence handles; the manager owns them.
//
// The clock: the delay runs once, before the first loop. Each loop lasts CycleSeconds(); a Yoyo
// loop with an odd index plays backwards. A top-level tween moves by frame time (Advance); a
// tween inside a sequence is put at a position by its sequence (GotoSpanPosition).
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, written through the handles.
    TweenId id;
    const void* target = nullptr;
    float delaySeconds = 0.0f;
    int loops = 1;  // -1 plays for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;
    bool speedBased = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    void SetLink(std::weak_ptr<void> token) {
        link_ = std::move(token);
        hasLink_ = true;
    }
    bool LinkExpired() const { return hasLink_ && link_.expired(); }

    bool IsKilled() const { return killed_; }
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    bool IsNested() const { return parent_ != nullptr; }
    // Whether the clock has moved at all (delay included); such a tween can no longer join a sequence.
    bool HasRun() const { return started_ || delayElapsed_ > 0.0f; }
    // Inside Complete(): its callbacks are running, and asking it to complete again changes nothing.
    bool IsCompleting() const { return completing_; }

    // Moves a top-level tween on by frame time.
    void Advance(float deltaSeconds);
    // Puts a tween inside a sequence at this many seconds after its place there (delay included).
    void GotoSpanPosition(float seconds);
    // The seconds this tween fills in a sequence: its delay and all its loops (one if it loops for ever).
    float SpanSeconds() const;
    // Jumps to the end of the last loop (of the current one when it loops for ever) and fires
    // OnComplete; a top-level tween is then finished.
    void Complete();
    // Stops for good without touching the target or calling anything.
    void MarkKilled();

    virtual float CycleSeconds() const = 0;

protected:
    TweenCore() = default;

    // Runs once, when the delay has passed: read the start values.
    virtual void Startup() = 0;
    // Shows the state at this position of this loop.
    virtual void Render(int64_t loop, float cycleSeconds) = 0;
    virtual void OnKilled() {}

    bool IsBackward(int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 != 0; }

private:
    friend class SequenceCore;

    bool Begin();
    void GoTo(int64_t loop, float cycleSeconds, bool done);
    int64_t LastLoop() const { return loops < 0 ? loop_ : int64_t{loops} - 1; }

    std::weak_ptr<void> link_;
    TweenCore* parent_ = nullptr;
    float delayElapsed_ = 0.0f;
    float cycleSeconds_ = 0.0f;
    int64_t loop_ = 0;
    bool hasLink_ = false;
    bool started_ = false;
    bool rendered_ = false;
    bool completed_ = false;
    bool completing_ = false;
    bool paused_ = false;
    bool killed_ = false;
};

}  // namespace engine
