// A timeline of tweens and callbacks played as one tween. Each tween has a start time on the
// timeline and fills its span (delay and loops); the sequence's loop lasts until the last one
// ends. The sequence puts its tweens at the right position every frame, in timeline order when
// playing forward and in reverse order when playing backward (Yoyo), so when several tweens drive
// the same value the one that should be visible at that moment is written last. A tween reads
// its start value when the sequence first reaches it. Callbacks fire when the sequence plays
// forward past their time, once per loop.
#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() = default;

    // Each returns false (and logs why) when the tween cannot join this sequence.
    bool Append(std::shared_ptr<TweenCore> tween);
    bool Join(std::shared_ptr<TweenCore> tween);
    bool Insert(float atSeconds, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float atSeconds, std::function<void()> callback);

    float CycleSeconds() const override { return durationSeconds_; }

protected:
    void Startup() override;
    void Render(int64_t loop, float cycleSeconds) override;
    void OnKilled() override;

private:
    struct Entry {
        float atSeconds = 0.0f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    bool CanChange(const char* operation) const;
    bool CanAdopt(const TweenCore* tween) const;
    float LocalSeconds(int64_t loop, float cycleSeconds) const;
    // Moves the playhead to this time of the timeline; false when a callback killed the sequence.
    bool PlayTo(float localSeconds);
    void Visit(Entry& entry, float from, float to, bool forward);

    std::vector<Entry> entries_;
    float durationSeconds_ = 0.0f;
    float lastInsertSeconds_ = 0.0f;
    // -1: before the start of a forward loop, so callbacks at time 0 fire too.
    float playhead_ = -1.0f;
    int64_t renderedLoop_ = 0;
};

}  // namespace engine
