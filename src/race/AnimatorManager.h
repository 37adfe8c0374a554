// The driver's animation on a car model: fires the animator's named triggers for sitting, showing
// off, leaning into a lane change, speeding up, crashing, winning and losing, and the three-step
// attack. The model's AnimatorStateCallBacks report state changes back to it.
#pragma once

#include "engine/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Animator;
}

class AnimatorManager : public engine::Component {
public:
    enum class AttackState : int { NoneAttack = 0, Attack1 = 1, Attack2 = 2, Attack3 = 3 };

    engine::Animator* anim = nullptr;
    glm::vec3 moveDelta{0.0f};
    int showCount = 1;
    AttackState attackState = AttackState::NoneAttack;
    // The trigger fired last, for whoever wants to know what the driver is doing.
    std::string lastTrigger;

    // Finds the animator on this object and binds its state callbacks to this manager.
    void Init();
    void Setting();
    void Show();
    void Show1();
    void Show2();
    void LeftMove();
    void LeftMoveBack();
    void RightMove();
    void RightMoveBack();
    void SpeedUp();
    void SpeedUpBack();
    void PettyAction();
    void Crash();
    void Win();
    void Fail();
    void Attack();
    void ResetAttackState();
    void SetSpeed(float speed);

    // State changes reported by the animator; the race takes no action on them.
    void MotionEnterHandler(int shortNameHash);
    void MotionExitHandler(int shortNameHash);

private:
    // The animator to fire on, or nothing when there is none or (unless evenWhenInactive) the
    // model is hidden.
    engine::Animator* Target(bool evenWhenInactive);
    void Fire(const char* trigger, bool evenWhenInactive = false);
    void ResetAndFire(const char* resetTrigger, const char* trigger, bool evenWhenInactive = false);
};
