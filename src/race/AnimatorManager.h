// The driver's animation on a car model: named triggers for sitting, showing off, leaning into a
// lane change, speeding up, crashing, winning and losing, and the three-step attack. The visible
// part comes with the renderer; this remembers the trigger fired last and the attack step.
#pragma once

#include "engine/Component.h"

#include <string>

class AnimatorManager : public engine::Component {
public:
    enum class AttackState : int { NoneAttack = 0, Attack1 = 1, Attack2 = 2, Attack3 = 3 };

    int showCount = 1;
    AttackState attackState = AttackState::NoneAttack;
    std::string lastTrigger;
    float playbackSpeed = 1.0f;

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

private:
    // Most triggers do nothing while the model is hidden.
    void Fire(const char* trigger, bool evenWhenInactive = false);
};
