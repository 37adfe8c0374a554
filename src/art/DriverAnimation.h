// The driver's animator controller: one state per animation the race and the menus ask for, each
// a procedural clip of the driver's joints (see DriverArt), reached by the triggers the game
// fires. From any state:
//   SittingTrigger → Sitting (settles into the seat)   ShowTrigger1 → Show1 (waves)
//   ShowTrigger2 → Show2 (cheers)                     LeftMoveTrigger / RightMoveTrigger → a lean
//   SpeedUpTrigger → SpeedUp (pressed into the seat)  PettyActionTrigger → PettyAction (looks round)
//   CrashTrigger → Crash (flails)                     WinTrigger → Win (cheers on and on)
//   FailTrigger → Fail (slumps)                       Attack1/2/3Trigger → Attack1/2/3 (punches, spin)
// and LeftMove → LeftMoveBack on LeftMoveBackTrigger, RightMove → RightMoveBack on
// RightMoveBackTrigger, SpeedUp → jiasuback on SpeedUpBackTrigger. The one-shot states return
// to "Run" (steering, the default) when their clip ends; Win, Fail and the leans hold until the
// next trigger. "chuchang" (popping in) is played by name.
#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>

class DriverAnimation {
public:
    static constexpr const char* kOwner = "Driver";
    // Built once, on first use, and shared by every model.
    static std::shared_ptr<const engine::AnimatorController> Controller();
    // A new controller, with clip lengths read from the table now.
    static std::shared_ptr<engine::AnimatorController> Build();
};
