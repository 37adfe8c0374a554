// Owns every live tween and sequence and moves them on once per frame (the engine's loop calls
// Update after the routines). Callbacks may kill any tween, this one included, and start new
// ones while Update runs: killed tweens are skipped and dropped after the pass, new ones start
// moving on the next Update. The engine owns one manager and makes it Current(), which is what
// the Tweens facade uses.
#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenCore;

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* Current();
    // The manager behind Tweens; pass nullptr when it goes away (its destructor does that too).
    static void SetCurrent(TweenManager* manager);

    void Update(float deltaSeconds);

    // Tweens a value from what getter returns when the tween starts to endValue.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float durationSeconds);
    Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
             float durationSeconds);
    Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 endValue,
             float durationSeconds);
    Sequence NewSequence();

    // Every tween and sequence with that id; returns how many. With complete, each jumps to its
    // end and fires OnComplete first.
    int KillById(const TweenId& id, bool complete = false);
    int KillByTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Freezes every tween and sequence alive now, delays included; tweens started later play.
    void PauseAll();
    void PlayAll();

    bool IsTweening(const TweenId& id) const;
    // Live tweens and sequences, not counting the tweens inside sequences.
    int Count() const;

private:
    template <typename T>
    Tween Add(std::function<T()> getter, std::function<void(T)> setter, T endValue, float durationSeconds);
    template <typename Match>
    int KillWhere(Match match, bool complete);
    bool IsLive(const TweenCore& tween) const;
    void DropFinished();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    // Nonzero while a pass over tweens_ runs: nothing may be removed from it then.
    int passes_ = 0;
    bool updating_ = false;
};

}  // namespace engine
