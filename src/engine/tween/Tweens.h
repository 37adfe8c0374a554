// The short way game code starts and stops tweens, on the current manager:
//   engine::Tweens::KillById("CoinCountChange");
//   engine::Tweens::To([&] { return shown; }, [&](float v) { SetCoinText(v); }, coins, 0.8f).SetId("CoinCountChange");
// Without a current manager, To and NewSequence log and hand back an empty handle that does nothing.
#pragma once

#include "engine/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <functional>

namespace engine {

// Stateless front for game code: each call looks up the current TweenManager afresh and forwards
// to it, so swapping the manager takes effect on the next call. Calls that start something fetch
// it through Manager, which logs when there is none. The others ask TweenManager::Current directly
// and treat a missing manager as having nothing to act on, giving 0, false or no effect without a
// log line.
class Tweens {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float durationSeconds) {
        TweenManager* manager = Manager("To");
        // One branch of the conditional runs, so the callbacks are moved from only when a manager
        // exists to take them.
        return manager ? manager->To(std::move(getter), std::move(setter), endValue, durationSeconds) : Tween{};
    }
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
                    float durationSeconds) {
        TweenManager* manager = Manager("To");
        return manager ? manager->To(std::move(getter), std::move(setter), endValue, durationSeconds) : Tween{};
    }
    static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 endValue,
                    float durationSeconds) {
        TweenManager* manager = Manager("To");
        return manager ? manager->To(std::move(getter), std::move(setter), endValue, durationSeconds) : Tween{};
    }
    static Sequence NewSequence() {
        TweenManager* manager = Manager("NewSequence");
        return manager ? manager->NewSequence() : Sequence{};
    }

    // A result of 0 means either that nothing matched or that no manager is current; callers can't
    // tell the two apart.
    static int KillById(const TweenId& id, bool complete = false) {
        TweenManager* manager = TweenManager::Current();
        return manager ? manager->KillById(id, complete) : 0;
    }
    static int KillByTarget(const void* target, bool complete = false) {
        TweenManager* manager = TweenManager::Current();
        return manager ? manager->KillByTarget(target, complete) : 0;
    }
    static void KillAll(bool complete = false) {
        if (TweenManager* manager = TweenManager::Current()) {
            manager->KillAll(complete);
        }
    }
    // Without a manager the request is dropped, not remembered: tweens started once a manager is
    // set will play.
    static void PauseAll() {
        if (TweenManager* manager = TweenManager::Current()) {
            manager->PauseAll();
        }
    }
    static void PlayAll() {
        if (TweenManager* manager = TweenManager::Current()) {
            manager->PlayAll();
        }
    }
    static bool IsTweening(const TweenId& id) {
        TweenManager* manager = TweenManager::Current();
        return manager != nullptr && manager->IsTweening(id);
    }
    static int Count() {
        TweenManager* manager = TweenManager::Current();
        return manager ? manager->Count() : 0;
    }

private:
    // operation is just the name shown in the log message. The result may be null, so callers must
    // test it.
    static TweenManager* Manager(const char* operation) {
        TweenManager* manager = TweenManager::Current();
        if (manager == nullptr) {
            Log::Info("Tweens::{}: no tween manager is current; the engine sets one with "
                      "TweenManager::SetCurrent before the first scene starts",
                      operation);
        }
        return manager;
    }
};

}  // namespace engine
