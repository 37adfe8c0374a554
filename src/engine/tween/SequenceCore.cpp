/*
 * Building places entries at times and stretches durationSeconds_ to cover them, until the clock
 * has moved. Startup then sorts the entries, and Render turns a loop and a cycle position into
 * timeline time, which PlayTo hands to the entries through Visit. playhead_ keeps the last time
 * between frames, which tells whether a callback was passed. Adopted tweens are moved from here,
 * since the manager skips nested ones.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

bool SequenceCore::Append(std::shared_ptr<TweenCore> tween) { return Insert(durationSeconds_, std::move(tween)); }

// Intervals and callbacks leave lastInsertSeconds_ alone: after a 1 s tween at 0 and a 0.5 s
// interval, a joined tween still starts at 0.
bool SequenceCore::Join(std::shared_ptr<TweenCore> tween) { return Insert(lastInsertSeconds_, std::move(tween)); }

bool SequenceCore::Insert(float atSeconds, std::shared_ptr<TweenCore> tween) {
    if (!CanChange("add a tween to") || !CanAdopt(tween.get())) {
        return false;
    }
    atSeconds = std::max(0.0f, atSeconds);
    tween->parent_ = this;
    // The span is measured once, here, so delay and loops must be set before adding; a later
    // change does not lengthen the timeline.
    durationSeconds_ = std::max(durationSeconds_, atSeconds + tween->SpanSeconds());
    lastInsertSeconds_ = atSeconds;
    entries_.push_back(Entry{atSeconds, std::move(tween), {}});
    return true;
}

void SequenceCore::AppendInterval(float seconds) {
    if (CanChange("append an interval to")) {
        durationSeconds_ += std::max(0.0f, seconds);
    }
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(durationSeconds_, std::move(callback)); }

void SequenceCore::InsertCallback(float atSeconds, std::function<void()> callback) {
    // Visit takes an entry without a callback for a tween, so an empty callback must not be
    // stored.
    if (!CanChange("add a callback to") || !callback) {
        return;
    }
    atSeconds = std::max(0.0f, atSeconds);
    durationSeconds_ = std::max(durationSeconds_, atSeconds);
    entries_.push_back(Entry{atSeconds, nullptr, std::move(callback)});
}

bool SequenceCore::CanChange(const char* operation) const {
    if (IsKilled() || HasRun()) {
        Log::Info("Sequence '{}': cannot {} a sequence that has started or ended; build the whole "
                  "sequence in the frame that creates it",
                  id.ToString(), operation);
        return false;
    }
    return true;
}

bool SequenceCore::CanAdopt(const TweenCore* tween) const {
    if (tween == nullptr) {
        return false;
    }
    bool insideItself = false;
    // An outer sequence may have no parent itself, so IsNested() would not catch it; adopting it
    // would make a ring of owners.
    for (const TweenCore* outer = this; outer != nullptr; outer = outer->parent_) {
        insideItself = insideItself || outer == tween;
    }
    if (insideItself || tween->IsNested() || tween->IsKilled() || tween->HasRun()) {
        Log::Info("Sequence '{}': tween '{}' is already playing, finished or in a sequence; a tween "
                  "joins one sequence, in the frame it is created",
                  id.ToString(), tween->id.ToString());
        return false;
    }
    return true;
}

void SequenceCore::Startup() {
    // Timeline order; tweens and callbacks at the same time keep the order they were added in.
    // A sequence holds a handful of entries: an insertion sort keeps that order without the
    // scratch buffer a library stable sort takes from the heap on every start.
    for (size_t i = 1; i < entries_.size(); ++i) {
        for (size_t j = i; j > 0 && entries_[j].atSeconds < entries_[j - 1].atSeconds; --j) {
            std::swap(entries_[j], entries_[j - 1]);
        }
    }
    playhead_ = -1.0f;
    renderedLoop_ = 0;
}

float SequenceCore::LocalSeconds(int64_t loop, float cycleSeconds) const {
    return IsBackward(loop) ? durationSeconds_ - cycleSeconds : cycleSeconds;
}

void SequenceCore::Render(int64_t loop, float cycleSeconds) {
    if (loop != renderedLoop_) {
        // Finish the loop that was playing so every tween in it ends and its callbacks fire.
        if (!PlayTo(LocalSeconds(renderedLoop_, durationSeconds_))) {
            return;
        }
        // Rewinding moves backward, so no callback of this sequence fires; setting the playhead to
        // -1 afterwards lets callbacks at time 0 fire in the new loop.
        if (loopType == LoopType::Restart && !PlayTo(0.0f)) {
            return;
        }
        renderedLoop_ = loop;
        if (!IsBackward(loop)) {
            playhead_ = -1.0f;
        }
    }
    PlayTo(LocalSeconds(loop, cycleSeconds));
}

bool SequenceCore::PlayTo(float localSeconds) {
    const float from = playhead_;
    const bool forward = localSeconds >= from;
    // Stored before the visits, so a callback that completes the sequence re-enters with the new
    // playhead and does not fire itself again in the same loop.
    playhead_ = localSeconds;
    const size_t count = entries_.size();
    for (size_t step = 0; step < count; ++step) {
        Visit(entries_[forward ? step : count - 1 - step], from, localSeconds, forward);
        if (IsKilled()) {
            return false;
        }
    }
    return true;
}

void SequenceCore::Visit(Entry& entry, float from, float to, bool forward) {
    if (entry.callback) {
        // The range excludes from and includes to: a step from 0.9 to 1.0 fires a callback at 1.0,
        // and the next step does not.
        if (forward && from < entry.atSeconds && entry.atSeconds <= to) {
            entry.callback();
        }
        return;
    }
    TweenCore& tween = *entry.tween;
    if (tween.IsKilled()) {
        return;
    }
    // Advance, which checks the link of top-level tweens, does not run for nested ones.
    if (tween.LinkExpired()) {
        tween.MarkKilled();
        return;
    }
    if (to < entry.atSeconds) {
        // Not reached yet on this pass; a tween that has played goes back to its start.
        if (tween.started_) {
            tween.GotoSpanPosition(0.0f);
        }
        return;
    }
    tween.GotoSpanPosition(std::min(to - entry.atSeconds, tween.SpanSeconds()));
}

// Nested sequences pass the kill on in turn, so handles to the inner tweens go inactive too.
void SequenceCore::OnKilled() {
    for (Entry& entry : entries_) {
        if (entry.tween) {
            entry.tween->MarkKilled();
        }
    }
}

}  // namespace engine
