// The settings and controls that tweens and sequences share, written once for both handle types
// (Self is Tween or Sequence, so chained calls keep their type). A handle only refers to its
// tween: once the tween has finished or was killed every call does nothing, and an empty handle
// (no manager, bad arguments) behaves the same. A tween inside a sequence is driven by the
// sequence; its Kill, Complete, Pause and Play do nothing.
#pragma once

#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <typename Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Self& SetDelay(float seconds) {
        if (auto core = Live(); core && !core->HasRun()) {
            core->delaySeconds = std::max(0.0f, seconds);
        }
        return Me();
    }
    // count is the number of plays: 6 Yoyo loops of 0.3 s go there and back three times in 1.8 s.
    // -1 (or any negative count) loops for ever; 0 plays once.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (auto core = Live()) {
            core->loops = count < 0 ? -1 : std::max(1, count);
            core->loopType = type;
        }
        return Me();
    }
    Self& SetId(TweenId id) {
        if (auto core = Live()) {
            core->id = std::move(id);
        }
        return Me();
    }
    // The object the tween animates, so TweenManager::KillByTarget can stop every tween on it.
    Self& SetTarget(const void* target) {
        if (auto core = Live()) {
            core->target = target;
        }
        return Me();
    }
    // When the token has expired the tween is killed silently, before it writes anything again.
    Self& SetLink(std::weak_ptr<void> token) {
        if (auto core = Live()) {
            core->SetLink(std::move(token));
        }
        return Me();
    }
    Self& OnStart(std::function<void()> callback) {
        if (auto core = Live()) {
            core->onStart = std::move(callback);
        }
        return Me();
    }
    Self& OnUpdate(std::function<void()> callback) {
        if (auto core = Live()) {
            core->onUpdate = std::move(callback);
        }
        return Me();
    }
    Self& OnComplete(std::function<void()> callback) {
        if (auto core = Live()) {
            core->onComplete = std::move(callback);
        }
        return Me();
    }

    // With complete, jumps to the end first and fires OnComplete.
    void Kill(bool complete = false) {
        if (auto core = Live(); core && !core->IsNested()) {
            // Already being completed further up the stack: let that finish and fire OnComplete.
            if (complete && core->IsCompleting()) {
                return;
            }
            if (complete) {
                core->Complete();
            }
            core->MarkKilled();
        }
    }
    void Complete() {
        if (auto core = Live(); core && !core->IsNested()) {
            core->Complete();
        }
    }
    void Pause() {
        if (auto core = Live(); core && !core->IsNested()) {
            core->SetPaused(true);
        }
    }
    void Play() {
        if (auto core = Live(); core && !core->IsNested()) {
            core->SetPaused(false);
        }
    }
    bool IsActive() const { return Live() != nullptr; }
    bool IsPaused() const {
        auto core = Live();
        return core && core->IsPaused();
    }

    // For sequences adopting this tween.
    std::shared_ptr<TweenCore> Core() const { return Live(); }

protected:
    std::shared_ptr<TweenCore> Live() const {
        auto core = core_.lock();
        return core && !core->IsKilled() ? core : nullptr;
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
