// The handle game code holds for a value tween (see TweenHandle for the shared settings):
//   engine::Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f)
//       .SetEase(engine::Ease::Linear).SetLoops(6, engine::LoopType::Yoyo).SetId("Blink");
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;

    Tween& SetEase(Ease ease);
    // The end value is added to the value read at the start.
    Tween& SetRelative(bool relative = true);
    // The duration given at creation is a speed in units per second (not inside a sequence).
    Tween& SetSpeedBased(bool speedBased = true);
};

}  // namespace engine
