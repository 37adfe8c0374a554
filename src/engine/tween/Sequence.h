// The handle for a sequence: tweens and callbacks laid out on a timeline and played as one tween
// with its own delay, loops, id, link and callbacks (see TweenHandle). Build it in the frame that
// creates it; a tween added to it is driven by it from then on.
//   auto seq = engine::Tweens::NewSequence();
//   seq.Append(moveOut).AppendInterval(0.8f).Append(moveAway).AppendCallback([this] { Recycle(); });
#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class SequenceCore;

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle<Sequence>::TweenHandle;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // At the start time of the tween added last, so both play together.
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    // At a time from the start of the timeline.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Insert(float atSeconds, const Sequence& sequence);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> Timeline() const;
};

}  // namespace engine
