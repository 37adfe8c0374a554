// The robot form's animation: idle, show, open, leaning, attack, being hit, failing. The visible
// part comes with the renderer; this remembers the trigger fired last.
#pragma once

#include "engine/Component.h"

#include <string>

class MechaAnimatorManager : public engine::Component {
public:
    std::string lastTrigger;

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

private:
    void Fire(const char* trigger);
};
