/*
 * Each builder call resolves this handle to its live core, passes on the other handle's core or
 * the callback, and returns the handle for chaining. On a finished or killed sequence nothing is
 * added. The core decides whether a tween may join; its answer is dropped here, so a refusal shows
 * at most in the log.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

// The static cast relies on Sequence handles being made over a SequenceCore, as NewSequence does;
// a null from Live() stays null.
std::shared_ptr<SequenceCore> Sequence::Timeline() const { return std::static_pointer_cast<SequenceCore>(Live()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (auto timeline = Timeline()) {
        timeline->Append(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Append(const Sequence& sequence) {
    if (auto timeline = Timeline()) {
        timeline->Append(sequence.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto timeline = Timeline()) {
        timeline->Join(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const Sequence& sequence) {
    if (auto timeline = Timeline()) {
        timeline->Join(sequence.Core());
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto timeline = Timeline()) {
        timeline->Insert(atSeconds, tween.Core());
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Sequence& sequence) {
    if (auto timeline = Timeline()) {
        timeline->Insert(atSeconds, sequence.Core());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto timeline = Timeline()) {
        timeline->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto timeline = Timeline()) {
        timeline->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto timeline = Timeline()) {
        timeline->InsertCallback(atSeconds, std::move(callback));
    }
    return *this;
}

}  // namespace engine
