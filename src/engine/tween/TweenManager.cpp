/*
 * Keeps the list of tweens and sequences that frame time drives, and hands out handles to them.
 * The list shares ownership while handles refer weakly, and a tween adopted by a sequence leaves
 * the list at the next cleanup. Callbacks may create or kill tweens while the list is being
 * walked, so entries are erased only when passes_ is back to zero; until then finished ones stay
 * in place and IsLive skips them.
 */
#include "engine/tween/TweenManager.h"

#include "engine/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>

namespace engine {
namespace {
TweenManager* g_current = nullptr;
}  // namespace

TweenManager::~TweenManager() {
    // Another manager may have become current since; destroying this one must not clear it.
    if (g_current == this) {
        g_current = nullptr;
    }
}

TweenManager* TweenManager::Current() { return g_current; }

void TweenManager::SetCurrent(TweenManager* manager) { g_current = manager; }

void TweenManager::Update(float deltaSeconds) {
    // A callback that updates the manager again would advance tweens twice in one frame.
    if (updating_) {
        return;
    }
    updating_ = true;
    // A kill from a callback raises this to 2 and back to 1, so its DropFinished leaves the vector
    // alone while this loop runs.
    ++passes_;
    deltaSeconds = std::max(0.0f, deltaSeconds);
    // Tweens created by callbacks during this pass wait for the next Update.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed afresh each time: a callback may grow the vector, though never shrink it here.
        TweenCore& tween = *tweens_[i];
        if (IsLive(tween)) {
            tween.Advance(deltaSeconds);
        }
    }
    --passes_;
    updating_ = false;
    DropFinished();
}

template <typename T>
Tween TweenManager::Add(std::function<T()> getter, std::function<void(T)> setter, T endValue, float durationSeconds) {
    if (!getter || !setter) {
        Log::Info("TweenManager::To: the getter or the setter is empty; pass both, the tween was not created");
        return {};
    }
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, durationSeconds);
    // The list is the owner, as the handle is weak. Growth during a pass moves the pointers, not
    // the tweens, so references held by a running loop stay valid.
    tweens_.push_back(tween);
    return Tween(tween);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float durationSeconds) {
    return Add<float>(std::move(getter), std::move(setter), endValue, durationSeconds);
}

Tween TweenManager::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
                       float durationSeconds) {
    return Add<glm::vec3>(std::move(getter), std::move(setter), endValue, durationSeconds);
}

Tween TweenManager::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 endValue,
                       float durationSeconds) {
    return Add<glm::vec4>(std::move(getter), std::move(setter), endValue, durationSeconds);
}

Sequence TweenManager::NewSequence() {
    auto sequence = std::make_shared<SequenceCore>();
    tweens_.push_back(sequence);
    return Sequence(sequence);
}

template <typename Match>
int TweenManager::KillWhere(Match match, bool complete) {
    ++passes_;
    int killed = 0;
    // Only the tweens alive now: a new one started by an OnComplete here survives.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& tween = *tweens_[i];
        // One already being completed further up the stack finishes there, with its OnComplete.
        if (!IsLive(tween) || !match(tween) || (complete && tween.IsCompleting())) {
            continue;
        }
        if (complete) {
            tween.Complete();
        }
        // Changes nothing if Complete() has already ended the tween.
        tween.MarkKilled();
        ++killed;
    }
    --passes_;
    DropFinished();
    return killed;
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    // Tweens without an id compare equal to an unset one, so without this check they would all be
    // killed.
    if (!id.IsSet()) {
        return 0;
    }
    return KillWhere([&id](const TweenCore& tween) { return tween.id == id; }, complete);
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    // Null is the default target, so it would match every tween that has none.
    if (target == nullptr) {
        return 0;
    }
    return KillWhere([target](const TweenCore& tween) { return tween.target == target; }, complete);
}

void TweenManager::KillAll(bool complete) {
    KillWhere([](const TweenCore&) { return true; }, complete);
}

void TweenManager::PauseAll() {
    // A nested tween halts with its sequence; tweens created later are not paused.
    for (const auto& tween : tweens_) {
        if (IsLive(*tween)) {
            tween->SetPaused(true);
        }
    }
}

void TweenManager::PlayAll() {
    // Also resumes tweens that were paused one by one through their handles.
    for (const auto& tween : tweens_) {
        if (IsLive(*tween)) {
            tween->SetPaused(false);
        }
    }
}

bool TweenManager::IsTweening(const TweenId& id) const {
    if (!id.IsSet()) {
        return false;
    }
    // A nested tween is not found by its own id, but its top-level sequence is found by the
    // sequence's id.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&id](const auto& tween) { return tween->id == id && !tween->IsKilled() && !tween->IsNested(); });
}

int TweenManager::Count() const {
    // Finished and adopted tweens can still be in the list until the next cleanup, so its size
    // could be too high.
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [this](const auto& tween) { return IsLive(*tween); }));
}

bool TweenManager::IsLive(const TweenCore& tween) const { return !tween.IsKilled() && !tween.IsNested(); }

void TweenManager::DropFinished() {
    if (passes_ > 0) {
        return;
    }
    // Tweens inside sequences leave too: their sequence owns them now.
    std::erase_if(tweens_, [this](const auto& tween) { return !IsLive(*tween); });
}

}  // namespace engine
