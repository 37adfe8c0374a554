#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenCore::Advance(float deltaSeconds) {
    if (killed_ || paused_) {
        return;
    }
    // The object this tween animates is gone: stop before touching it.
    if (LinkExpired()) {
        MarkKilled();
        return;
    }
    if (!started_) {
        delayElapsed_ += deltaSeconds;
        if (delayElapsed_ < delaySeconds) {
            return;
        }
        deltaSeconds = delayElapsed_ - delaySeconds;
        if (!Begin()) {
            return;
        }
    }
    const float duration = CycleSeconds();
    if (!(duration > 0.0f)) {
        GoTo(LastLoop(), 0.0f, true);
        return;
    }
    const double position = static_cast<double>(cycleSeconds_) + deltaSeconds;
    if (position < duration) {
        GoTo(loop_, static_cast<float>(position), false);
        return;
    }
    const double passed = std::floor(position / duration);
    if (loops >= 0 && static_cast<double>(loop_) + passed >= loops) {
        GoTo(LastLoop(), duration, true);
        return;
    }
    const float rest = std::clamp(static_cast<float>(position - passed * duration), 0.0f, duration);
    GoTo(loop_ + static_cast<int64_t>(passed), rest < duration ? rest : 0.0f, false);
}

void TweenCore::GotoSpanPosition(float seconds) {
    if (killed_) {
        return;
    }
    if (!started_) {
        if (seconds < delaySeconds || !Begin()) {
            return;
        }
    }
    const float duration = CycleSeconds();
    const int64_t spanLoops = loops < 0 ? 1 : loops;
    const float playSeconds = std::max(0.0f, seconds - delaySeconds);
    int64_t loop = spanLoops - 1;
    float position = duration > 0.0f ? duration : 0.0f;
    bool done = true;
    if (duration > 0.0f) {
        const auto index = static_cast<int64_t>(playSeconds / duration);
        if (index < spanLoops) {
            loop = index;
            position = std::clamp(playSeconds - static_cast<float>(index) * duration, 0.0f, duration);
            done = false;
        }
    }
    if (rendered_ && loop == loop_ && position == cycleSeconds_) {
        return;
    }
    GoTo(loop, position, done);
}

float TweenCore::SpanSeconds() const {
    const float duration = std::max(0.0f, CycleSeconds());
    return delaySeconds + duration * static_cast<float>(loops < 0 ? 1 : loops);
}

void TweenCore::Complete() {
    // An OnUpdate that completes every tween would otherwise complete this one again and again.
    if (killed_ || completing_) {
        return;
    }
    completing_ = true;
    if (!started_ && !Begin()) {
        return;
    }
    GoTo(LastLoop(), std::max(0.0f, CycleSeconds()), true);
}

void TweenCore::MarkKilled() {
    if (killed_) {
        return;
    }
    killed_ = true;
    OnKilled();
}

bool TweenCore::Begin() {
    started_ = true;
    rendered_ = false;
    loop_ = 0;
    cycleSeconds_ = 0.0f;
    Startup();
    if (onStart) {
        onStart();
    }
    return !killed_;
}

void TweenCore::GoTo(int64_t loop, float cycleSeconds, bool done) {
    loop_ = loop;
    cycleSeconds_ = cycleSeconds;
    rendered_ = true;
    Render(loop, cycleSeconds);
    // Every callback may kill this tween (or all of them): check after each one.
    if (killed_) {
        return;
    }
    if (onUpdate) {
        onUpdate();
        if (killed_) {
            return;
        }
    }
    if (!done) {
        completed_ = false;
        return;
    }
    // A tween in a sequence reaches its end again on every loop of the sequence, but completes once per pass.
    if (completed_) {
        return;
    }
    completed_ = true;
    // Finished before OnComplete runs, so the callback sees it gone and may start a new one with the same id.
    if (parent_ == nullptr) {
        MarkKilled();
    }
    if (onComplete) {
        onComplete();
    }
}

}  // namespace engine
