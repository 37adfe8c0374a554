/*
 * Opens the offer, waits, then either revives the race or moves on to the end screen.
 */
#include "race/RevivalOfferStandIn.h"

#include "race/GameController.h"
#include "race/RaceScreens.h"

void RevivalOfferStandIn::Show() {
    isShowing = true;
    ++offersShown;
    RestartCoroutine("Decide", Decide());
}

engine::Routine RevivalOfferStandIn::Decide() {
    co_await engine::Wait(decideAfterSeconds);
    isShowing = false;
    RaceScreens* screens = RaceScreens::Instance;
    if (screens != nullptr) {
        // Hiding comes before ShowModule below, since HideModule resets the current box type and
        // would overwrite the end screen's.
        screens->HideModule(UISceneModuleType::GameReborn);
    }
    // With revivalsToAccept at 2, two offers revive and the third gives up.
    if (revivalsToAccept > 0) {
        --revivalsToAccept;
        ++revivalsTaken;
        if (GameController::Instance != nullptr) {
            GameController::Instance->Reborn();
        }
    } else if (screens != nullptr) {
        // Giving up leads to the end screen with the loss.
        screens->ShowModule(UISceneModuleType::GameEndingScore);
    }
}
