/*
 * Runs the start countdown as a coroutine begun by Show, then starts the race and hides the skill
 * module.
 */
#include "race/StartCountdownStandIn.h"

#include "race/GameController.h"
#include "race/RaceScreens.h"

void StartCountdownStandIn::Show() {
    isShowing = true;
    RestartCoroutine("IEDelayHide", IEDelayHide());
}

engine::Routine StartCountdownStandIn::IEDelayHide() {
    float count = Duration;
    while (count > 0.0f) {
        // Counts down before showing, so a Duration of 4 shows 3, 2, 1, 0 and lasts 4 x 0.85 = 3.4
        // s.
        count -= 1.0f;
        shownCount = static_cast<int>(count);
        co_await engine::Wait(kStepSeconds);
    }
    isShowing = false;
    if (GameController::Instance != nullptr) {
        GameController::Instance->StartGo();
    }
    if (RaceScreens::Instance != nullptr) {
        RaceScreens::Instance->HideModule(UISceneModuleType::GameSkill);
    }
}
