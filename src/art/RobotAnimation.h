// The robot form's animator controller (joints of RobotArt). From any state:
//   IdleTrigger → Idle (running along, the default)   ShowTrigger → Show (flexes)
//   OpenTrigger → Open (unfolds from the car)          LeftMoveTrigger / RightMoveTrigger → a lean
//   AttackTrigger → Attack (a two-fisted smash)        BeAttackTrigger → BeAttack (knocked back)
//   FailTrigger → Fail (sinks to its knees and stays)
// and LeftMove → LeftMoveBack on LeftMoveBackTrigger, RightMove → RightMoveBack on
// RightMoveBackTrigger. One-shot states run back into Idle when they end.
#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>

class RobotAnimation {
public:
    static constexpr const char* kOwner = "Robot";
    // Built once, on first use, and shared by every model.
    static std::shared_ptr<const engine::AnimatorController> Controller();
    // A new controller, with clip lengths read from the table now.
    static std::shared_ptr<engine::AnimatorController> Build();
};
