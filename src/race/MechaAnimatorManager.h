// The robot form's animation: fires the robot animator's named triggers for idling, showing off,
// unfolding from the car, leaning, attacking, being hit and failing. The model's
// MechaAnimStateCallBacks report state changes back to it.
#pragma once

#include "engine/Component.h"

#include <string>

namespace engine {
class Animator;
}

class MechaAnimatorManager : public engine::Component {
public:
    engine::Animator* mechaAnim = nullptr;
    // The trigger fired last.
    std::string lastTrigger;

    // Finds the animator on this object and binds its state callbacks to this manager.
    void Init();
    void Idle();
    void Show();
    void Open();
    void LeftMove();
    void LeftMoveBack();
    void RightMove();
    void RightMoveBack();
    void Attack();
    void BeAttack();
    void Fail();

    // State changes reported by the animator; the race takes no action on them.
    void MotionEnterHandler(int shortNameHash);
    void MotionExitHandler(int shortNameHash);

private:
    engine::Animator* Target();
    void Fire(const char* trigger, const char* resetFirst = nullptr);
};
